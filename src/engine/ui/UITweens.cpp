/*
 * Each tween reads and writes one field of the graphic through lambdas that hold a raw pointer, so
 * the graphic must outlive the tween; the tween's target is the graphic's game object.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace lp {

TweenPtr DOColor(Graphic* g, Color end, float duration) {
  return Tweens::To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration)
      ->SetTarget(g->gameObject());
}

TweenPtr DOFade(Graphic* g, float alpha, float duration) {
  // Only the alpha is written, so red, green and blue set elsewhere during the fade are kept.
  return Tweens::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration)
      ->SetTarget(g->gameObject());
}

TweenPtr DOFillAmount(Image* image, float fill, float duration) {
  return Tweens::To([image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; }, fill, duration)
      ->SetTarget(image->gameObject());
}

}  // namespace lp
