#pragma once
// Tells the player through the message popup when progress cannot be saved:
// once when saving stops working (full disk, read-only folder...), and once for
// a store left alone for the whole run (unreadable, or the game already running
// on the same data folder). Saving itself is the store's business; this only
// watches it, once per frame.
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"

namespace lp {

class SaveTroubleNotice : public FrameService {
 public:
  // The message codes of the texts shown for each kind of trouble.
  static constexpr int kCannotSaveText = 10092;
  static constexpr int kUnreadableText = 10093;
  static constexpr int kAlreadyRunningText = 10094;
  static int TextFor(PrefsTrouble trouble);

  explicit SaveTroubleNotice(Scene& scene);
  ~SaveTroubleNotice() override;
  void Tick(float dt) override;

 private:
  Scene& scene_;
  // The trouble the player was last told about; None once saving works again.
  PrefsTrouble told_ = PrefsTrouble::None;
};

}  // namespace lp
