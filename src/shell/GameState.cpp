/*
 * Holds the shared scene pointers and popup keys, and reweights GameConst::PopViewRotateDic in
 * place.
 */
#include "shell/GameState.h"

#include "shell/GameConst.h"
#include "shell/UIType.h"

namespace lp {

GameObject* GameState::Scene = nullptr;
GameObject* GameState::Root = nullptr;
bool GameState::ShowGuide = false;
std::vector<std::string> GameState::PopViewKeys;

std::vector<std::string>& GameState::StartupLog() {
  static std::vector<std::string> log;
  return log;
}

void GameState::SetPopViewRotate(bool playerHasRated) {
  auto& dic = GameConst::PopViewRotateDic;
  if (playerHasRated) dic.erase(UIType::Tips_AppraiseView);
  PopViewKeys.clear();
  int sum = 0;
  for (auto& [key, weight] : dic) {
    PopViewKeys.push_back(key);
    sum += weight;
  }
  int n = static_cast<int>(dic.size());
  // Each view gains an equal share of the gap: weights 20 and 40 leave 40, so they become 40 and
  // 60.
  if (n > 0)
    for (auto& [key, weight] : dic) weight += (100 - sum) / n;
}

}  // namespace lp
