#pragma once
// Tweens of UI graphics, bound to the graphic's object: colour, alpha and fill.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace lp {

class Graphic;
class Image;

TweenPtr DOColor(Graphic* graphic, Color end, float duration);
TweenPtr DOFade(Graphic* graphic, float alpha, float duration);
TweenPtr DOFillAmount(Image* image, float fill, float duration);

}  // namespace lp
