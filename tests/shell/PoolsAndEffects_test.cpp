/*
 * Exercises the object loader, the item pool, the effects built on that pool and the sprite
 * atlases inside a running game. Instances are made from small test prefabs or the game's own
 * effects, placed under a holder object and followed until they are given back hidden under
 * `Game::Scene`. Effect tests advance the clock to points just before and after a lifetime, so
 * completion, return to the pool and reuse can be told apart. The atlas tests read the shared
 * `SpriteAssestComponent` that start-up has already filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Sprites.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/EffectComponent.h"
#include "game/Game.h"
#include "shell/GameConst.h"
#include "shell/GameError.h"
#include "shell/ItemPool.h"
#include "shell/LoadObjectHelper.h"
#include "shell/SoundComponent.h"
#include "shell/SpriteAssestComponent.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

// Authored with a position, rotation and scale the loader must replace.
const char* kItem = R"({"name":"PoolItem","rect":{"size":[40,40],"pos":[5,6,0],"rot":[0,0,30],"scale":[2,2,1]},
  "components":[{"type":"Image","color":"#ffffff"}]})";

const std::string kItemPath = "Test/PoolItem";
// Same prefab text as the first path but a different key, which gives the pool a second, separate
// set of instances.
const std::string kOtherPath = "Test/OtherItem";

class PoolsAndEffectsTest : public test::GameFixture {
 protected:
  std::map<std::string, std::string> ExtraPrefabs() const override {
    return {{kItemPath, kItem}, {kOtherPath, kItem}, {"Test/Folder/b_second", kItem}, {"Test/Folder/a_first", kItem}};
  }
  // The holder is made after start-up, because it needs the running scene and its canvas. It is a
  // parent other than `Game::Scene`, so moving an item there takes it out of its parked place.
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);  // start-up
    holder = game->engine().scene().CreateObject("EffectHolder", game->engine().canvas());
  }
  void TearDown() override {
    // The language is a static that outlives the game object. A test that stops on a failed
    // assertion while it is 0 would otherwise pass that setting on to later tests.
    GameConst::CurrentLanguageType = 1;
    GameFixture::TearDown();
  }
  EffectComponent& fx() { return *EffectComponent::Instan; }
  // Whether any short-sound player holds the clip of that sound.
  bool ShortPlayerHolds(const std::string& clip) {
    // Asks for a running player as well as the clip, so a finished sound that is still assigned
    // does not count.
    for (AudioSource* p : SoundComponent::Instan->soundPlayers())
      if (p && p->clip() == clip && p->isPlaying()) return true;
    return false;
  }
  GameObject* holder = nullptr;
};

// ------------------------------------------------------------------ loader

TEST_F(PoolsAndEffectsTest, LoadedItemIsPlacedUnderItsParentWithRotationZeroAndScaleOne) {
  struct Case { GameObject* parent; bool show; GameObject* expectParent; };
  // The last case passes no parent, and the item must land under `Game::Scene`. The authored
  // rotation of 30 and scale of 2 make a loader that keeps them fail below.
  for (Case c : {Case{holder, true, holder}, Case{holder, false, holder}, Case{nullptr, true, Game::Scene}}) {
    GameObject* o = LoadObjectHelper::LoadUIItemByType(kItemPath, {30, -40, 0}, c.parent, c.show);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->parent(), c.expectParent);
    EXPECT_EQ(o->activeSelf(), c.show);
    EXPECT_FLOAT_EQ(o->localPosition().x, 30);
    EXPECT_FLOAT_EQ(o->localPosition().y, -40);
    EXPECT_FLOAT_EQ(o->localEulerAngles().z, 0);
    EXPECT_FLOAT_EQ(o->localScale().x, 1);
    EXPECT_FLOAT_EQ(o->localScale().y, 1);
  }
}

TEST_F(PoolsAndEffectsTest, LoadingAMissingResourceRaisesAnErrorNamingThePath) {
  try {
    LoadObjectHelper::LoadUIItemByType("Test/NoSuchThing", {}, holder, true);
    FAIL() << "no error";
  } catch (const GameError& e) {
    std::string what = e.what();
    // Only the ending is compared, so the wording before the path is free. The name has 16
    // characters, and the size check comes first because `size() - 16` would wrap on a shorter
    // message.
    EXPECT_TRUE(what.size() >= 16 && what.compare(what.size() - 16, 16, "Test/NoSuchThing") == 0) << what;
  }
}

TEST_F(PoolsAndEffectsTest, LoadingAFolderMakesOneInstanceOfEachPrefabInNameOrder) {
  auto items = LoadObjectHelper::LoadItemByDirectory("Test/Folder", {10, 20, 0}, {0.5f, 0.5f, 1}, holder, false);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0], items[1]);
  for (GameObject* o : items) {
    EXPECT_EQ(o->parent(), holder);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(o->localPosition().x, 10);
    EXPECT_FLOAT_EQ(o->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(o->localEulerAngles().z, 0);
  }
  test::LogCapture capture;
  // An empty folder is not an error, unlike a missing single prefab: the result is an empty list,
  // and the log names the folder.
  EXPECT_TRUE(LoadObjectHelper::LoadItemByDirectory("Test/Empty", {}, {1, 1, 1}).empty());
  EXPECT_TRUE(capture.Contains("Test/Empty"));
}

// ------------------------------------------------------------------ pool

TEST_F(PoolsAndEffectsTest, PoolGivesDistinctInstancesUntilOneIsGivenBack) {
  GameObject* a = ItemPool::GetNewItem(kItemPath);
  // Asked for while the first instance is still hidden under the scene root, just as it was handed
  // out. A different object must come back, so those two conditions alone do not make an instance
  // free; having been handed out counts too.
  GameObject* b = ItemPool::GetNewItem(kItemPath);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  for (GameObject* o : {a, b}) {
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->parent(), Game::Scene);
  }
  // The caller places and shows it; given back it is hidden, parked and reset.
  a->SetParent(holder, false);
  a->SetLocalPosition({100, 50, 0});
  a->SetActive(true);
  ItemPool::InputPool(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), Game::Scene);
  EXPECT_FLOAT_EQ(a->localPosition().x, 0);
  EXPECT_FLOAT_EQ(a->localPosition().y, 0);
  // The only instance given back is reused, so the count below stays at 2 and no third one is
  // made. An object the pool did not make has an empty path.
  EXPECT_EQ(ItemPool::GetNewItem(kItemPath), a);
  EXPECT_EQ(ItemPool::CountOf(kItemPath), 2);
  EXPECT_EQ(ItemPool::PathOf(a), kItemPath);
  EXPECT_EQ(ItemPool::PathOf(holder), "");
}

TEST_F(PoolsAndEffectsTest, PoolPicksTheLastFreeInstanceInCreationOrder) {
  GameObject* first = ItemPool::GetNewItem(kItemPath);
  GameObject* second = ItemPool::GetNewItem(kItemPath);
  // Given back in the other order: the creation order decides, not the return order.
  ItemPool::InputPool(second);
  ItemPool::InputPool(first);
  // With both free, the one created later wins, although the first was returned last. A pool
  // working as a stack of returns would give the first here.
  EXPECT_EQ(ItemPool::GetNewItem(kItemPath), second);
  EXPECT_EQ(ItemPool::GetNewItem(kItemPath), first) << "the second is handed out now; the first is still free";
}

TEST_F(PoolsAndEffectsTest, OnlyHiddenInstancesParkedUnderTheSceneRootAreFree) {
  struct Case { const char* why; bool active; bool underRoot; };
  // Each case gives `next` back at its end, so the following case takes that one as its `taken`.
  // The earlier taken objects stay in their odd state and must go on being passed over.
  for (Case c : {Case{"shown under the root", true, true}, Case{"hidden elsewhere", false, false},
                 Case{"shown elsewhere", true, false}}) {
    GameObject* taken = ItemPool::GetNewItem(kOtherPath);
    if (!c.underRoot) taken->SetParent(holder, false);
    taken->SetActive(c.active);
    GameObject* next = ItemPool::GetNewItem(kOtherPath);
    EXPECT_NE(next, taken) << c.why;
    ItemPool::InputPool(next);
  }
  // Paths keep their own instances.
  GameObject* item = ItemPool::GetNewItem(kItemPath);
  EXPECT_EQ(ItemPool::PathOf(item), kItemPath);
}

TEST_F(PoolsAndEffectsTest, GivingBackNothingLogsAndAListGoesBackWhole) {
  // Counts matching log lines rather than looking for one, so a message logged twice for one call
  // would fail as well.
  auto logged = [](const std::function<void()>& f) {
    test::LogCapture capture;
    f();
    return std::count_if(capture.lines().begin(), capture.lines().end(),
                         [](const std::string& l) { return l.find("返回对象池是Obj为空..........") != std::string::npos; });
  };
  // The casts choose between the overloads for one object and for a list; a bare null pointer
  // would fit both.
  EXPECT_EQ(logged([] { ItemPool::InputPool(static_cast<GameObject*>(nullptr)); }), 1);
  EXPECT_EQ(logged([] { ItemPool::InputPool(static_cast<const std::vector<GameObject*>*>(nullptr)); }), 1);
  std::vector<GameObject*> list = {ItemPool::GetNewItem(kItemPath), ItemPool::GetNewItem(kItemPath)};
  for (GameObject* o : list) {
    o->SetParent(holder, false);
    o->SetActive(true);
  }
  ItemPool::InputPool(list);
  for (GameObject* o : list) EXPECT_TRUE(ItemPool::IsFree(o));
  // The pool passes on the loader's error for an unknown path instead of returning null.
  EXPECT_THROW(ItemPool::GetNewItem("Test/NoSuchThing"), GameError);
}

// ------------------------------------------------------------------ effects

TEST_F(PoolsAndEffectsTest, OneShotEffectCompletesOnceAfterItsLifetimeAndIsBackInThePool) {
  int completions = 0;
  // Lifetime 1.2 s, scale 0.8 and the default depth of -50. The checks fall at 1.1 s, just before
  // the end, and at 1.25 s, just after it; the two further seconds catch a second completion.
  GameObject* star = fx().ShowEffect(EffectType::Effect_Star, holder, 1.2f, [&] { ++completions; }, 0.8f);
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(fx().isLoop);
  EXPECT_FALSE(fx().particleSystems.empty());
  EXPECT_EQ(star->parent(), holder);
  EXPECT_TRUE(star->activeSelf());
  EXPECT_FLOAT_EQ(star->localPosition().z, -50);
  EXPECT_FLOAT_EQ(star->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(star->localScale().z, 0.8f);
  Seconds(1.1f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(star->activeSelf());
  Seconds(0.15f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(ItemPool::IsFree(star));
  Seconds(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ItemPool::GetNewItem(EffectType::Effect_Star), star);
}

TEST_F(PoolsAndEffectsTest, LoopingEffectStaysAndNeverCompletes) {
  int completions = 0;
  GameObject* smoke = fx().ShowEffect(EffectType::Effect_Youyan, holder, 0.5f, [&] { ++completions; });
  ASSERT_NE(smoke, nullptr);
  // `isLoop` describes the effect just shown. For a looping one the 0.5 s lifetime has no effect,
  // so the caller has to give it back, as happens at the end.
  EXPECT_TRUE(fx().isLoop);
  Seconds(2);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(smoke->activeSelf());
  EXPECT_EQ(smoke->parent(), holder);
  fx().InputPool(smoke);
  EXPECT_TRUE(ItemPool::IsFree(smoke));
}

TEST_F(PoolsAndEffectsTest, AnEffectGivenBackEarlyAndShownAgainIsNotTakenByTheOldTimer) {
  int first = 0, second = 0;
  GameObject* star = fx().ShowEffect(EffectType::Effect_Star, holder, 1.0f, [&] { ++first; });
  Seconds(0.5f);
  fx().InputPool(star);
  // The first showing is due at 1.0 s, and this one starts at 0.5 s and is due at 3.5 s. At 1.2 s
  // the old timer has fired on the same object, and at 3.7 s the new one has.
  GameObject* again = fx().ShowEffect(EffectType::Effect_Star, holder, 3.0f, [&] { ++second; });
  ASSERT_EQ(again, star);
  Seconds(0.7f);
  // Giving the effect back early does not cancel its completion: the first callback still runs at
  // its own time, but must not take the object away.
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(again->activeSelf()) << "the first showing's return must leave the second alone";
  Seconds(2.5f);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(ItemPool::IsFree(again));
}

TEST_F(PoolsAndEffectsTest, AnEffectThatCannotBeMadeCompletesAtOnce) {
  int completions = 0;
  test::LogCapture capture;
  // Unlike the pool, which throws for an unknown path, the effect call logs, returns null and
  // completes immediately, so a caller waiting for the completion is not left hanging.
  EXPECT_EQ(fx().ShowEffect("Effect/effect_none", holder, 1, [&] { ++completions; }), nullptr);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(capture.Contains("Effect/effect_none"));
}

TEST_F(PoolsAndEffectsTest, TheStarEffectPlaysItsSoundOnlyWhenAsked) {
  const std::string clip = "Sound/star_sparkle";
  Seconds(2);  // let start-up sounds end
  // The two silent cases go first, because once the star sound is playing the check could no
  // longer tell which call had started it. The second asks for sound on another effect, which must
  // not bring the star's clip.
  fx().ShowEffect(EffectType::Effect_Star, holder, 1, nullptr, 1, -50, false);
  EXPECT_FALSE(ShortPlayerHolds(clip));
  fx().ShowEffect(EffectType::Effect_Jiesuo, holder, 1, nullptr, 1, -50, true);
  EXPECT_FALSE(ShortPlayerHolds(clip));
  fx().ShowEffect(EffectType::Effect_Star, holder, 1, nullptr, 1, -50, true);
  EXPECT_TRUE(ShortPlayerHolds(clip));
}

TEST_F(PoolsAndEffectsTest, EffectSetByPathShowsTheSameInstanceAgain) {
  EffectComponent::EffectDic dic;
  GameObject* steam = fx().ShowEffect_ByDic(&dic, EffectType::Effect_Zhengqi, holder, 1.0f);
  ASSERT_NE(steam, nullptr);
  EXPECT_EQ(dic.size(), 1u);
  // Hiding keeps the entry and the parent, so the set still holds the instance and the next
  // showing wakes it without going to the pool.
  fx().HidleEffect(&dic, EffectType::Effect_Zhengqi);
  EXPECT_FALSE(steam->activeSelf());
  EXPECT_EQ(steam->parent(), holder) << "hidden, not given back";
  EXPECT_EQ(fx().ShowEffect_ByDic(&dic, EffectType::Effect_Zhengqi, holder, 1.0f), steam);
  EXPECT_TRUE(steam->activeSelf());
  GameObject* bubbles = fx().ShowEffect_ByDic(&dic, EffectType::Effect_Shuipao, holder, 1.0f);
  EXPECT_NE(bubbles, steam);
  EXPECT_EQ(dic.size(), 2u);

  test::LogCapture capture;
  fx().HidleEffect(&dic, EffectType::Effect_Youpao);
  EXPECT_TRUE(capture.Contains("隐藏特效,集合中不包含指定的特效类型;   Effect/effect_youpao"));

  // Gives every entry back and empties the set, so it keeps no pointers to objects the pool may
  // hand to someone else.
  fx().InputPool(&dic);
  EXPECT_TRUE(dic.empty());
  EXPECT_TRUE(ItemPool::IsFree(steam));
  EXPECT_TRUE(ItemPool::IsFree(bubbles));
}

TEST_F(PoolsAndEffectsTest, EffectListMatchesEntriesByThePathTheyWereMadeFrom) {
  EffectComponent::EffectList list;
  GameObject* oil = fx().ShowEffect_ByList(&list, EffectType::Effect_Youpao, holder, 1.0f);
  GameObject* hotOil = fx().ShowEffect_ByList(&list, EffectType::Effect_ReYou, holder, 1.0f);
  ASSERT_NE(oil, nullptr);
  ASSERT_NE(hotOil, nullptr);
  EXPECT_NE(oil, hotOil);
  // The hot oil is the second entry, so getting it back shows that the list is searched by path;
  // taking the first entry would return the plain oil.
  EXPECT_EQ(fx().ShowEffect_ByList(&list, EffectType::Effect_ReYou, holder, 1.0f), hotOil);
  EXPECT_EQ(list.size(), 2u);
  fx().HidleEffect(&list, EffectType::Effect_ReYou);
  EXPECT_FALSE(hotOil->activeSelf());
  EXPECT_TRUE(oil->activeSelf());
  test::LogCapture capture;
  fx().HidleEffect(&list, EffectType::Effect_Star);
  EXPECT_TRUE(capture.Contains("隐藏特效,集合中不包含指定的特效类型;   Effect/effect_star"));
  fx().InputPool(&list);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(ItemPool::IsFree(oil));
  EXPECT_TRUE(ItemPool::IsFree(hotOil));
}

TEST_F(PoolsAndEffectsTest, MissingEffectSetsAreErrors) {
  // Turns a thrown error into its text and the absence of one into "no error", so each line below
  // checks both that it throws and the exact message.
  auto message = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const GameError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // Typed null pointers choose the overload for each kind of set. Showing and hiding have their
  // own messages.
  EffectComponent::EffectDic* noDic = nullptr;
  EffectComponent::EffectList* noList = nullptr;
  EXPECT_EQ(message([&] { fx().ShowEffect_ByDic(noDic, EffectType::Effect_Star, holder); }), "显示特效集合为空");
  EXPECT_EQ(message([&] { fx().ShowEffect_ByList(noList, EffectType::Effect_Star, holder); }), "显示特效集合为空");
  EXPECT_EQ(message([&] { fx().HidleEffect(noDic, EffectType::Effect_Star); }), "隐藏特效集合为空");
  EXPECT_EQ(message([&] { fx().HidleEffect(noList, EffectType::Effect_Star); }), "隐藏特效集合为空");
}

// ------------------------------------------------------------------ sprite atlases

TEST_F(PoolsAndEffectsTest, AtlasesAreLoadedAtStartAsHiddenObjectsUnderTheSceneRoot) {
  auto& atlases = *SpriteAssestComponent::Instan;
  for (const std::string& path : SpriteAssestComponent::AtlasPaths()) {
    SpriteData* data = atlases.Atlas(path);
    ASSERT_NE(data, nullptr) << path;
    EXPECT_EQ(data->gameObject()->parent(), Game::Scene);
    EXPECT_FALSE(data->gameObject()->activeSelf());
    EXPECT_EQ(data->sprites.size(), Sprites::Get().AtlasSprites(path).size()) << path;
  }
  EXPECT_TRUE(atlases.Mat_Gray);
  // The size check after this call would catch a reload that added entries to the dictionary.
  atlases.LoadSpriteAssest();  // a second call makes nothing new
  EXPECT_EQ(atlases.spriteDataDic.size(), 6u);
}

TEST_F(PoolsAndEffectsTest, SpritesAreFoundByNameInTheirOwnAtlas) {
  auto& atlases = *SpriteAssestComponent::Instan;
  struct Case { const Sprite* sprite; const char* name; const std::string& atlas; };
  std::vector<Case> cases = {
      {atlases.GetFootSprite("Dish_1"), "Dish_1", SpriteAssestComponent::FoodAtlas},
      {atlases.GetStepMoveSprite("Move_2"), "Move_2", SpriteAssestComponent::StepMoveAtlas},
      {atlases.GetChopTipsNumSprite(0), "qiecaijiemian_1_0", SpriteAssestComponent::ChopTipsNumAtlas},
      {atlases.GetChopTipsNumSprite(4), "qiecaijiemian_1_4", SpriteAssestComponent::ChopTipsNumAtlas},
  };
  for (auto& c : cases) {
    ASSERT_NE(c.sprite, nullptr) << c.name;
    EXPECT_EQ(c.sprite->name, c.name);
    EXPECT_EQ(c.sprite->atlas, c.atlas);
  }
  test::LogCapture capture;
  EXPECT_EQ(atlases.GetChopTipsNumSprite(5), nullptr);
  EXPECT_EQ(atlases.GetFootSprite("Move_2"), nullptr) << "a sprite of another atlas is not the dish atlas's";
  EXPECT_EQ(atlases.GetStepMoveSprite("no_such_sprite"), nullptr);
  EXPECT_TRUE(capture.Contains("no_such_sprite"));
}

TEST_F(PoolsAndEffectsTest, FoodItemSpriteTakesItsIconWhenTheEnglishIconIsEmpty) {
  auto& atlases = *SpriteAssestComponent::Instan;
  // Both language settings must end at the same sprite for this item. An id with no food item
  // gives null, whatever the language.
  for (int language : {0, 1}) {
    GameConst::CurrentLanguageType = language;
    const Sprite* s = atlases.GetChopFoodItemSprite(10001);
    ASSERT_NE(s, nullptr) << language;
    EXPECT_EQ(s->name, "Food_10001");
    EXPECT_EQ(s->atlas, SpriteAssestComponent::ChopFoodItemAtlas);
  }
  EXPECT_EQ(atlases.GetChopFoodItemSprite(99999), nullptr);
}

TEST_F(PoolsAndEffectsTest, LoadingSpritesAreHandedOutInTurn) {
  auto& atlases = *SpriteAssestComponent::Instan;
  size_t count = Sprites::Get().AtlasSprites(SpriteAssestComponent::LoadingAtlas).size();
  // With a single sprite, both checks below would pass without any turn being kept.
  ASSERT_GE(count, 2u);
  std::vector<const Sprite*> handed;
  // Two full rounds. With three sprites, calls 0 to 2 must all differ and calls 3 to 5 repeat them
  // in the same order. This holds wherever the turn stands when the test begins.
  for (size_t i = 0; i < 2 * count; ++i) handed.push_back(atlases.GetLoadingSprite());
  std::set<const Sprite*> distinct(handed.begin(), handed.begin() + static_cast<long>(count));
  EXPECT_EQ(distinct.size(), count) << "one round hands out every sprite once";
  for (size_t i = 0; i < count; ++i) EXPECT_EQ(handed[i], handed[i + count]);
}

TEST_F(PoolsAndEffectsTest, SpriteDataBuildsItsNameIndexOnFirstLookup) {
  GameObject* o = game->engine().scene().CreateObject("TestAtlas", holder);
  auto* data = o->AddComponent<SpriteData>();
  auto& list = Sprites::Get().AtlasSprites(SpriteAssestComponent::LoadingAtlas);
  // The list is filled after the component is added, and the index has to wait for the first
  // lookup to see these sprites.
  data->sprites.assign(list.begin(), list.end());
  EXPECT_FALSE(data->indexBuilt());
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(data->GetSprite(list.back()->name), list.back());
  EXPECT_TRUE(data->indexBuilt());
  // Equal sizes also mean that no two sprites in this atlas share a name, since a repeated name
  // would collapse into one entry.
  EXPECT_EQ(data->Index.size(), list.size());
  EXPECT_EQ(data->GetSprite("not_here"), nullptr);
}

}  // namespace
}  // namespace lp
