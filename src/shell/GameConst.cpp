/*
 * Holds the game-wide settings and lookup tables, and derives scaling factors from the current
 * screen size. The factors are measured against a 1580 x 720 reference, whose short side over long
 * side is the 0.4556962 used below. Reset restores the session values but leaves the screen size
 * and MaxGuideStepId as they are.
 */
#include "shell/GameConst.h"

#include <algorithm>

#include "shell/Log.h"

namespace lp {

std::string GameConst::LineType = OnLineType::Google;
PlatformType GameConst::CurrentPlatform = PlatformType::NON;
int GameConst::CurrentLanguageType = 0;
int GameConst::ScreenWidth = 1580;
int GameConst::ScreenHeight = 720;
bool GameConst::FinshOneFood = false;
bool GameConst::GuideStart = false;
int GameConst::CurrentGuideStepId = 0;
bool GameConst::GuideIsShow = false;
int GameConst::MaxGuideStepId = 4;
std::string GameConst::GameChannelName;
std::string GameConst::AboutUs;

const std::map<int, std::string> GameConst::ChopNumDic = {
    {0, "qiecaijiemian_1_0"}, {1, "qiecaijiemian_1_1"}, {2, "qiecaijiemian_1_2"},
    {3, "qiecaijiemian_1_3"}, {4, "qiecaijiemian_1_4"}};
std::map<std::string, int> GameConst::PopViewRotateDic = {{"Tips&UITips_Appraise_Panel&Top", 15}};
const std::map<int, int> GameConst::FreeFoodLimitDic = {{5, 4}, {9, 6}, {10, 8}, {16, 12}};

namespace {
// Gives the same result in portrait and landscape. With no screen size it returns the reference
// ratio, which makes both factors below 1.
float ShortOverLong() {
  float s = static_cast<float>(std::min(GameConst::ScreenWidth, GameConst::ScreenHeight));
  float l = static_cast<float>(std::max(GameConst::ScreenWidth, GameConst::ScreenHeight));
  return l > 0 ? s / l : 0.4556962f;
}
}  // namespace

// The two factors mirror each other around 1: at 1920 x 1080 the ratio is 0.5625, giving about
// 1.107 here and 0.893 for EffectRotate.
float GameConst::ScreenRatate() { return ShortOverLong() - 0.4556962f + 1; }
float GameConst::EffectRotate() { return 0.4556962f - ShortOverLong() + 1; }

float GameConst::ScreenWidthRatate() {
  if (ScreenWidth <= 0) return 1;  // no screen yet
  float w = static_cast<float>(ScreenWidth);
  Log::LogInfo(fmt::format("屏幕宽度： {0}", ScreenWidth));
  // The larger width is divided by the smaller, so the result is never below 1: widths 1264 and
  // 1975 both give 1.25.
  return w <= 1580 ? 1580 / w : w / 1580;
}

float GameConst::ScreenHeightRatate() {
  if (ScreenHeight <= 0) return 1;
  float h = static_cast<float>(ScreenHeight);
  Log::LogInfo(fmt::format("屏幕高度： {0}", ScreenHeight));
  return h <= 720 ? 720 / h : h / 720;
}

void GameConst::Reset() {
  LineType = OnLineType::Google;
  CurrentPlatform = PlatformType::NON;
  CurrentLanguageType = 0;
  FinshOneFood = false;
  GuideStart = false;
  CurrentGuideStepId = 0;
  GuideIsShow = false;
  GameChannelName.clear();
  AboutUs.clear();
  PopViewRotateDic = {{"Tips&UITips_Appraise_Panel&Top", 15}};
}

}  // namespace lp
