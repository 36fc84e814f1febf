#pragma once
// The ad calls the shell's own views make: the loading overlay's interstitial,
// native ad and icon, the message popup's native ad, the press effect's "back"
// interstitial and the end of the game. The platform's ads front implements it
// and is Current while it is attached; with none, the views show no ads.
#include <functional>
#include <string>

namespace lp {

class ViewAds {
 public:
  using BoolAction = std::function<void(bool)>;
  static ViewAds* Current;

  virtual void GameOver() = 0;
  virtual void Show_Ads_Interstitial(bool isHome, const std::string& scenceType) = 0;
  virtual void Hidle_Ads_Interstitial() = 0;
  // Asks the host whether a native ad is ready; the answer comes to complete.
  virtual void Had_Ads_Native(BoolAction complete) = 0;
  virtual void Show_Ads_Native(int width, int height, int x, int y) = 0;
  virtual void Hidle_Ads_Native() = 0;
  virtual void Hidle_Ads_Icon() = 0;

 protected:
  ~ViewAds() = default;
};

}  // namespace lp
