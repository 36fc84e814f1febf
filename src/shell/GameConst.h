#pragma once
// Process-wide constants and flags of the game.
#include <map>
#include <string>

namespace lp {

struct OnLineType {
  static constexpr const char* Chinese = "Chinese";
  static constexpr const char* Google = "Google";
};

enum class PlatformType : int { NON = 1, EDITOR = 2, IOS = 3, ANDROID = 4 };

enum class LanguageType : int { Chinese = 0, English = 1 };

class GameConst {
 public:
  // The distribution line; fixed when the game root is created.
  static std::string LineType;
  static bool Is_OnLine_Chinese() { return LineType == OnLineType::Chinese; }
  static bool Is_OnLine_Google() { return LineType == OnLineType::Google; }

  static PlatformType CurrentPlatform;
  static bool IsEditor() { return CurrentPlatform == PlatformType::EDITOR; }
  static bool IsAndroid() { return CurrentPlatform == PlatformType::ANDROID; }

  static int CurrentLanguageType;  // LanguageType
  static bool IsChinese() { return CurrentLanguageType == 0; }

  // Screen side ratios (the design screen is 1580 x 720; 0.4556962 = 720 / 1580).
  static int ScreenWidth, ScreenHeight;  // pixels of the device screen
  static float ScreenRatate();
  static float EffectRotate();
  static float ScreenWidthRatate();
  static float ScreenHeightRatate();

  static bool FinshOneFood;
  static bool GuideStart;
  static int CurrentGuideStepId;
  static bool GuideIsShow;
  // The largest step id of the guide table (set when the tables load).
  static int MaxGuideStepId;
  static bool GuideFinsh() { return CurrentGuideStepId >= MaxGuideStepId; }
  static std::string GameChannelName;
  static std::string AboutUs;

  static const std::map<int, std::string> ChopNumDic;
  static std::map<std::string, int> PopViewRotateDic;
  static const std::map<int, int> FreeFoodLimitDic;

  // Food item ids.
  static constexpr int Oil_Id = 20007;
  static constexpr int Egg_Id = 10010;
  static constexpr int ShalajiangId = 20001;
  static constexpr int FenMiId = 20014;
  static constexpr int XiaId = 10013;
  static constexpr int TusijiDanId = 10219;
  static constexpr int ReYouId = 20027;
  static constexpr int TangguoJiaoziId = 10144;
  static constexpr int IceId = 10202;
  static constexpr int MiliId = 10234;
  static constexpr int ManguojiangId = 10211;
  static constexpr int ZhurouxianId = 10243;
  // Dish ids.
  static constexpr int BoboGaliFanId = 6;
  static constexpr int YumixiarouBing = 8;
  static constexpr int TaiyangTusijidanId = 4;
  static constexpr int XiaohuajiandanId = 15;
  static constexpr int SuannaishabingId = 13;

  // Puts every flag back to its start value (a new game process, or a test).
  static void Reset();
};

}  // namespace lp
