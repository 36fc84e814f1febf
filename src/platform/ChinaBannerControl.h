#pragma once
// The banner cycle of the Chinese line while a cooking step view is open: the
// banner shows for 25 s and hides for 5 s in turn; after the player closes it
// once the next hidden phase lasts 60 s, twice 120 s, and a third time it stays
// off for the rest of the run.
#include "engine/scene/Component.h"

namespace lp {

class ChinaBannerControl : public Component {
 public:
  static ChinaBannerControl* Instance;
  static constexpr float banner_ShowTimerLimit = 25;
  static constexpr float banner_HidleTimerLimit = 5;
  static constexpr float banner_CloseOnceTimerLimit = 60;
  static constexpr float banner_CloseTwiceTimerLimit = 120;

  void Awake() override { Instance = this; }
  void OnDestroy() override;
  void Update(float dt) override;

  void ShowBanner();
  void HidleBanner(bool isCloseViewHidle);
  void CloseBanner(int closeCount);

  bool CanShowBanner = true;
  bool Pause = false;
  bool start_DownShowTimer = false, start_DownHidleTimer = false;
  float timer_Show = 0, timer_Hidle = 0;
  int bannerCloseCount = 0;

 private:
  bool Active() const;
};

}  // namespace lp
