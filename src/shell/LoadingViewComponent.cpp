/*
 * Runs the loading overlay: LoadingSystem shows the view and calls SetData, which chooses between
 * icon and ad by distribution line and, except on one early return, starts the looping icon
 * sequence. CloseLoading goes through CloseView, whose delayed call asks UIComponent to close the
 * view. The OnClose override hides the ads and kills the sequence. OnHidle turns false in SetData
 * and true again in OnClose or OnDestroy.
 */
#include "shell/LoadingViewComponent.h"

#include "engine/resources/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "shell/GameConst.h"
#include "shell/Log.h"
#include "shell/SpriteAssestComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "shell/ViewAds.h"

namespace lp {

bool LoadingViewComponent::OnHidle = false;

void LoadingViewComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  // This runs when the delay of CloseView ends. The view may no longer be showing by then, so
  // InShow is checked first.
  RegisterMethod("OnClose", [this] { if (InShow()) UIComponent::Instan->Close(UIType::LoadingView, true); });
  img_AdsNative = Child("Img_AdsNative");
  if (auto* o = Child("DotMask")) dotMask = o->GetComponent<Image>();
  if (auto* o = Child("Icon_Img")) icon = o->GetComponent<Image>();
  shadow = Child("Img_Shadow");
  loadingEN = Child("Img_Loading_EN");
  loadingCN = Child("Img_Loading_CN");
  // The icon's prefab position is where its drop ends; Icon_Targetpos is where the drop starts and
  // the icon returns.
  if (icon) vec_InitPos = icon->gameObject()->localPosition();
  if (auto* target = Child("Icon_Targetpos")) vec_TargetPos = target->localPosition();
}

void LoadingViewComponent::ShowIcon(bool show) {
  if (shadow) shadow->SetActive(show);
  if (icon) icon->gameObject()->SetActive(show);
}

void LoadingViewComponent::SetData(bool isShowNativeAds) {
  OnHidle = false;
  if (!isfirstEnter && ViewAds::Current) ViewAds::Current->Hidle_Ads_Icon();
  if (loadingCN) loadingCN->SetActive(GameConst::IsChinese());
  if (loadingEN) loadingEN->SetActive(!GameConst::IsChinese());
  IsShowAds = isShowNativeAds;
  if (!isShowNativeAds) {
    ShowIcon(true);
  } else if (GameConst::Is_OnLine_Chinese()) {
    ViewAds::Current->Show_Ads_Interstitial(true, "loading");
  } else {
    if (isfirstEnter) {
      if (img_AdsNative) img_AdsNative->SetActive(true);
      ShowIcon(false);
      // The icon is hidden here, so its reset and sequence are left out; isfirstEnter stays true.
      return;
    }
    // The answer only decides whether the icon or the ad is visible; the sequence below is started
    // either way.
    ViewAds::Current->Had_Ads_Native([this](bool ready) {
      if (!ready || !img_AdsNative) {
        ShowIcon(true);
        return;
      }
      ShowIcon(false);
      Vec2 size = img_AdsNative->size();
      int w = static_cast<int>(size.x * GameConst::ScreenWidthRatate());
      int h = static_cast<int>(size.y * GameConst::ScreenHeightRatate());
      // World units become design pixels at 100 per unit, counted from the middle of the 1580 x
      // 720 screen. A frame at the world origin gives (790, 360); with w 400 and h 200, the ad is
      // passed x 590 and y 260.
      Vec2 screen = img_AdsNative->position().xy() * 100.0f + Vec2{790, 360};
      ViewAds::Current->Show_Ads_Native(w, h, static_cast<int>(screen.x) - w / 2,
                                                   static_cast<int>(screen.y) - h / 2);
    });
  }
  isfirstEnter = false;
  if (shadow) shadow->SetActive(true);
  // The first move of the sequence starts from wherever the icon is, so it is put at the top
  // beforehand.
  if (icon) icon->gameObject()->SetLocalPosition(vec_TargetPos);
  if (shadow) shadow->SetLocalScale({0, 0, 1});
  if (dotMask) dotMask->fillAmount = 1;
  StartIconSequence();
}

void LoadingViewComponent::StartIconSequence() {
  if (IconSequencePlaying() || !icon) return;
  if (SpriteAssestComponent::Instan) icon->SetSprite(SpriteAssestComponent::Instan->GetLoadingSprite());
  GameObject* iconObj = icon->gameObject();
  // One loop lasts 1.05 seconds. The icon drops from 0 to 0.4, the shadow grows from 0.05 to 0.45
  // and the dots empty from 0.15 to 0.55. The icon then rises until 1.05, while the shadow shrinks
  // from 0.5 to 1.0.
  tweenIcon = Sequence::Create();
  tweenIcon->Insert(0, DOLocalMove(iconObj, vec_InitPos, downTimer)->SetEase(Ease::InQuint));
  if (shadow) tweenIcon->Insert(0.05f, DOScale(shadow, 1.0f, 0.4f));
  if (dotMask) tweenIcon->Insert(0.15f, DOFillAmount(dotMask, 0, 0.4f));
  // At 0.55 the dots have just emptied and the icon still rests at the bottom, so the next sprite
  // and a full mask come in before the rise.
  tweenIcon->InsertCallback(0.55f, [this] {
    if (SpriteAssestComponent::Instan) icon->SetSprite(SpriteAssestComponent::Instan->GetLoadingSprite());
    if (dotMask) dotMask->fillAmount = 1;
  });
  tweenIcon->Insert(0.55f, DOLocalMove(iconObj, vec_TargetPos, upTimer));
  if (shadow) tweenIcon->Insert(0.5f, DOScale(shadow, 0.0f, 0.5f));
  tweenIcon->SetLoops(-1);
  tweenIcon->SetTarget(gameObject());
}

void LoadingViewComponent::CloseView(float delayTime) { Invoke("OnClose", delayTime); }

void LoadingViewComponent::OnClose() {
  if (IsShowAds && ViewAds::Current) {
    // Matches the choice in SetData: a native ad on the Google line, an interstitial on the
    // Chinese one.
    if (GameConst::Is_OnLine_Google()) ViewAds::Current->Hidle_Ads_Native();
    else ViewAds::Current->Hidle_Ads_Interstitial();
  }
  if (img_AdsNative) img_AdsNative->SetActive(false);
  UIBaseComponent::OnClose();
  // A sequence with -1 loops does not end by itself, so it is killed here; the next SetData can
  // then build a new one.
  if (tweenIcon && tweenIcon->IsActive()) tweenIcon->Kill();
  tweenIcon.reset();
  OnHidle = true;
}

void LoadingSystem::ShowLoading(LoadingType loadingType, bool showNativeAds) {
  if (loadingType != LoadingType::LoadingType1) return;
  // Sends SetData into its interstitial branch whatever the caller asked for.
  if (GameConst::Is_OnLine_Chinese()) showNativeAds = true;
  GameObject* view = UIComponent::Instan->Show<LoadingViewComponent>(UIType::LoadingView);
  if (auto* c = view->GetComponent<LoadingViewComponent>()) c->SetData(showNativeAds);
}

void LoadingSystem::CloseLoading(float time, LoadingType loadingType) {
  if (loadingType == LoadingType::LoadingType2) return;
  if (loadingType != LoadingType::LoadingType1) {
    Log::LogErr("没有找到匹配的Loading界面类型.........");
    return;
  }
  if (auto* c = UIComponent::Instan->GetView<LoadingViewComponent>(UIType::LoadingView)) c->CloseView(time);
}

}  // namespace lp
