/*
 * Decides whether the host activity has a given call, by name, argument types, result type and
 * distribution line. FindHostMethod has JniSignature turn the arguments' variant types into
 * signature text, then compares that text with the rows of a fixed table. There is no conversion
 * between types, so an int given where a row has a boolean finds nothing.
 */
#include "platform/HostMethods.h"

namespace lp {
namespace {
constexpr const char* kNone = "()V";
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kRect = "(IIII)V";
}  // namespace

const std::vector<HostMethod>& HostActivityMethods() {
  // Built on the first call and kept from then on, so the row pointers FindHostMethod returns stay
  // valid. A name alone does not pick a row: showInterstitial and had_Ads_Video have two each,
  // with a different signature per line.
  static const std::vector<HostMethod> methods = {
      {"gameStart", kNone, HostLines::Both},
      {"gameOver", kNone, HostLines::Both},
      {"showParentsMail", kNone, HostLines::Both},
      {"onShowPrivacyPolicy", kNone, HostLines::Both},
      {"showInterstitial", kTwoTexts, HostLines::Google},  // "home", "Ads_Interstitial"
      {"showInterstitial", kText, HostLines::Chinese},     // the page
      {"showInterstitialVideoAd", kText, HostLines::Both},
      {"hidle_Interstitial", kNone, HostLines::Chinese},
      {"showVideo", kText, HostLines::Both},
      {"had_Ads_Video", kNone, HostLines::Google},
      {"had_Ads_Video", kText, HostLines::Chinese},
      {"had_Ads_More", kNone, HostLines::Google},
      {"showMore", kNone, HostLines::Google},
      {"had_Ads_Native", kNone, HostLines::Google},
      {"showNative", kRect, HostLines::Google},
      {"showIcon", kRect, HostLines::Both},
      {"hidle_Ads_Native", kNone, HostLines::Google},
      {"hidle_Ads_Icon", kNone, HostLines::Both},
      {"showBanner", kNone, HostLines::Chinese},
      {"hidle_Ads_Banner", kNone, HostLines::Chinese},
      {"getSwichState", "(Ljava/lang/String;)Z", HostLines::Chinese},
      {"showUserCenter", kNone, HostLines::Chinese},
      {"getWechatApi", kNone, HostLines::Chinese},
      {"getQQgroup", kNone, HostLines::Chinese},
      {"appraise", kNone, HostLines::Chinese},
      {"copyContext", kText, HostLines::Chinese},
      {"getEmailApi", kText, HostLines::Chinese},
      {"callPhone", kText, HostLines::Chinese},
      {"scanFile", kText, HostLines::Both},
      {"onShareView", "(Ljava/lang/String;Z)V", HostLines::Both},
  };
  return methods;
}

std::string JniSignature(const std::vector<HostArg>& args, bool returnsBool) {
  // Type codes are appended in argument order with no separator: a string and a bool with no
  // result give "(Ljava/lang/String;Z)V", which is onShareView's row.
  std::string sig = "(";
  for (const HostArg& a : args) {
    if (std::holds_alternative<std::string>(a)) sig += "Ljava/lang/String;";
    else if (std::holds_alternative<int>(a)) sig += "I";
    else sig += "Z";
  }
  return sig + (returnsBool ? ")Z" : ")V");
}

const HostMethod* FindHostMethod(std::string_view name, const std::vector<HostArg>& args, bool returnsBool,
                                 bool googleLine) {
  const std::string signature = JniSignature(args, returnsBool);
  const HostLines line = googleLine ? HostLines::Google : HostLines::Chinese;
  // With one string showInterstitial is found on the Chinese line and with two on the Google line;
  // the opposite pairings give nullptr.
  for (const HostMethod& m : HostActivityMethods())
    if (name == m.name && signature == m.signature && (m.lines == HostLines::Both || m.lines == line)) return &m;
  return nullptr;
}

}  // namespace lp
