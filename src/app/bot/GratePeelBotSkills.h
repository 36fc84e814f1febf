#pragma once
// The bot's play on the grating (kind 13) and peeling (kind 14) boards; the
// chopping view's skill hands over to them by the kind it was opened for.
namespace lp {
class ChopVegetablesComponent;
}

namespace lp::app {

class Autoplay;

bool GraterSkill(Autoplay& bot, ChopVegetablesComponent& chop);
bool PeelSkill(Autoplay& bot, ChopVegetablesComponent& chop);

}  // namespace lp::app
