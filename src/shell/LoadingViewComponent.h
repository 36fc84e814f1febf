#pragma once
// The full-screen loading overlay on the topmost layer: a bouncing food icon with
// its shadow and a dotted fill (or, when asked and ready, a native ad in its frame).
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Image;

// LoadingType1 is the overlay; LoadingType2 asks for none (its calls do nothing).
enum class LoadingType { LoadingType1 = 1, LoadingType2 = 2 };

class LoadingViewComponent : public UIBaseComponent {
 public:
  // True while the overlay is hidden; false from the first show until it closes.
  static bool OnHidle;
  static constexpr float downTimer = 0.4f;
  static constexpr float upTimer = 0.5f;

  void InitViewInfo() override;
  void SetData(bool isShowNativeAds);
  void CloseView(float delayTime);
  void OnClose() override;
  // An overlay that goes while up no longer holds the back key.
  void OnDestroy() override { OnHidle = true; }
  bool IconSequencePlaying() const { return tweenIcon && tweenIcon->IsPlaying(); }

  Vec3 vec_InitPos, vec_TargetPos;
  bool isfirstEnter = true;
  bool IsShowAds = false;

 private:
  void StartIconSequence();
  void ShowIcon(bool show);
  GameObject* img_AdsNative = nullptr;
  Image* dotMask = nullptr;
  Image* icon = nullptr;
  GameObject* shadow = nullptr;
  GameObject* loadingEN = nullptr;
  GameObject* loadingCN = nullptr;
  std::shared_ptr<Sequence> tweenIcon;
};

struct LoadingSystem {
  static void ShowLoading(LoadingType loadingType, bool showNativeAds);
  static void CloseLoading(float time, LoadingType loadingType);
};

}  // namespace lp
