// Every guide the chopping board can place for every chopped food item runs
// across the item's picture: a cut along it must visibly split the food, not
// the empty board around it. The picture is read from the built atlas page.
#include <memory>
#include <string>

#include <SDL_image.h>

#include "ChopBoardTestSupport.h"
#include "data/CookFoodStepType.h"
#include "engine/resources/Sprites.h"
#include "engine/ui/Image.h"

namespace lp::test {
namespace {

// The alpha channel of an atlas page, read once per page.
class AlphaPage {
 public:
  explicit AlphaPage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
  }
  bool ok() const { return surface_ != nullptr; }
  int Alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return row[x * 4 + 3];
  }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

constexpr int kSolid = 128;       // alpha from which a pixel counts as picture
constexpr int kMinCrossing = 6;   // picture pixels a guide must run through

// How a straight guide meets the picture: picture pixels on it, before it and after it.
struct Crossing {
  int on = 0, before = 0, after = 0;
  bool Splits() const { return on >= kMinCrossing && before > 0 && after > 0; }
};

// `at` is the guide's offset from the picture's left edge (vertical guide) or top edge (horizontal).
Crossing Cross(const AlphaPage& page, const Sprite& s, bool vertical, int at) {
  Crossing c;
  const int x0 = static_cast<int>(s.pixels.x), y0 = static_cast<int>(s.pixels.y);
  const int w = static_cast<int>(s.size.x), h = static_cast<int>(s.size.y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (page.Alpha(x0 + x, y0 + y) < kSolid) continue;
      int along = vertical ? x : y;
      if (along == at) ++c.on;
      else if (along < at) ++c.before;
      else ++c.after;
    }
  return c;
}

class ChopGuidesTest : public ChopBoardTest {};

TEST_F(ChopGuidesTest, EveryGuideOfEveryChoppedItemCrossesItsPicture) {
  int checked = 0;
  for (int dishId : ReadExcelHelper::Instacne->AllFoodId()) {
    for (const StepData& step : StepsOf(dishId, static_cast<int>(CookFoodStepType::Chop))) {
      SCOPED_TRACE(::testing::Message() << "dish " << dishId << " step " << step.Id << " item " << step.StepFoodId);
      if (View() && View()->InShow()) ui().Close(UIType::ChopVegetablesView, true);
      Open(dishId, 1, {step});
      ASSERT_TRUE(WaitForGuide());
      const bool rowsOnly = Board()->lineNum == 0;
      Image* picture = Food()->gameObject()->GetComponent<Image>();
      ASSERT_NE(picture->sprite(), nullptr);
      const Sprite& sprite = *picture->sprite();
      AlphaPage page(sprite.pagePath);
      ASSERT_TRUE(page.ok()) << sprite.pagePath << ": " << IMG_GetError();
      const Vec3 centre = Food()->gameObject()->localPosition();
      for (int lines : {2, 3, 4}) {
        for (int rows : {2, 3, 4}) {
          Guide()->Show(rowsOnly ? 0 : lines, rows, true);
          for (int k = 0; k < rows; ++k) {
            int at = static_cast<int>(Guide()->rowTipsPostions[k].x - centre.x + sprite.size.x / 2);
            Crossing c = Cross(page, sprite, true, at);
            EXPECT_TRUE(c.Splits()) << "row guide " << k + 1 << " of " << rows << " at x " << at << " of "
                                    << sprite.size.x << ": " << c.on << " on, " << c.before << " left, " << c.after
                                    << " right";
            ++checked;
          }
          if (rowsOnly) continue;
          for (int k = 0; k < lines; ++k) {
            int at = static_cast<int>(centre.y - Guide()->lineTipsPostions[k].y + sprite.size.y / 2);
            Crossing c = Cross(page, sprite, false, at);
            EXPECT_TRUE(c.Splits()) << "line guide " << k + 1 << " of " << lines << " at y " << at << " of "
                                    << sprite.size.y << ": " << c.on << " on, " << c.before << " above, "
                                    << c.after << " below";
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 500);  // every chop record of every dish took part
}

}  // namespace
}  // namespace lp::test
