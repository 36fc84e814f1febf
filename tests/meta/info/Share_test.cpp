// Screenshot sharing from the counter: capture, share popup, save, gallery,
// share sheet, through real taps and the frame loop.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Engine.h"
#include "meta/ShareComponent.h"
#include "meta/info/CapturePreview.h"
#include "meta/info/InfoFixture.h"
#include "player/SaveDataType.h"
#include "shell/GameConst.h"

// A capture draws through the system's GL driver (Mesa, offscreen). That driver
// leaves allocations behind when SDL unloads it, and the leak checker's thread
// tracer can crash at exit in a process that drew with it; neither is the
// game's, so this test binary runs without leak checking (errors of memory
// use are still caught).
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace lp {
namespace {

namespace fs = std::filesystem;
using test::InfoFixture;

constexpr float kOpenEffect = 0.4f;
constexpr float kPressEffect = 0.4f;

// Each test starts at a counter that already takes taps, with the share popup not yet opened.
class ShareTest : public InfoFixture {
 protected:
  MainViewComponnent* counter = nullptr;
  // The base set-up has to run first, because OpenCounter works on the running game.
  void SetUp() override {
    InfoFixture::SetUp();
    counter = OpenCounter();
  }
  std::string PhotoPath() const { return dataDir + "/Screenshots/SharePhoto.jpg"; }
  GameObject* CounterChild(const std::string& path) { return ViewChild(UIType::MainView, path); }
  // Gives null when the popup or its picture object is not there, so a test should assert on the
  // result before using it.
  const CapturePreview* Preview() {
    GameObject* o = ViewChild(UIType::Tips_ShareView, "Bg/Img_Share");
    return o ? o->GetComponent<CapturePreview>() : nullptr;
  }
  // Taps the counter's share button and waits for the popup's open effect.
  void OpenSharePopup() {
    // A failed ASSERT in a helper leaves only the helper, not the test that called it, so the
    // checks after the call still run.
    ASSERT_TRUE(TapPath("UIMain_Panel/Left/Share_Btn"));
    ASSERT_TRUE(RunUntil([this] { return Shown(UIType::Tips_ShareView); }, 2));
    Seconds(kOpenEffect);
  }
  void TapShare(const std::string& button) {
    ASSERT_TRUE(TapPath("UITips_Share_Panel/Bg/" + button));
    Seconds(kPressEffect);
    Frames(2);  // the write, then one frame to the scan
  }
  // The desktop host names the saved picture in a message popup; dismiss it.
  void DismissSavedNotice() {
    // Does nothing when no message is up, so it can follow any share. The open effect is waited
    // out first because a popup ignores taps until it ends; the 0.7 s then covers 0.3 s of press
    // and 0.35 s of close effect.
    if (Shown(UIType::Tips_Popup_View)) {
      Seconds(kOpenEffect);
      TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Mid");
      Seconds(0.7f);  // the button's press effect, then the close effect
    }
  }
};

// Follows the share in two stages: while the capture is pending the video button is hidden and the
// logo is up, and once the popup shows both are back as they were.
TEST_F(ShareTest, TheShareButtonCapturesTheCounterWithItsLogoAndShowsThePicture) {
  GameObject* video = CounterChild("Right/Btn_Video");
  ASSERT_TRUE(video);
  // The button has to be visible first, or finding it hidden during the capture would prove
  // nothing.
  ASSERT_TRUE(RunUntil([video] { return video->activeSelf(); }, 2)) << "the video button is up before sharing";
  ASSERT_TRUE(TapPath("UIMain_Panel/Left/Share_Btn"));
  // Stops on the first frame with a capture pending. The two checks after it must come before any
  // further frame, since the capture may be finished by then.
  ASSERT_TRUE(RunUntil([] { return ShareComponent::Instan->CapturePending(); }, 1));
  EXPECT_FALSE(video->activeSelf()) << "hidden while the screen is captured";
  EXPECT_TRUE(CounterChild("Logo_EN")->activeSelf());
  ASSERT_TRUE(RunUntil([this] { return Shown(UIType::Tips_ShareView); }, 1));
  EXPECT_TRUE(video->activeSelf()) << "restored after the capture";
  EXPECT_FALSE(CounterChild("Logo_EN")->activeSelf());
  auto capture = ShareComponent::Instan->currentCapSprite;
  ASSERT_TRUE(capture && capture->texture);
  EXPECT_EQ(capture->texture->width, 1580);
  EXPECT_EQ(capture->texture->height, 720);
  EXPECT_EQ(capture->pivot, Vec2(0, 0));
  ASSERT_TRUE(Preview());
  // Compares the capture itself and not its contents: the popup must show the very one that
  // ShareComponent holds.
  EXPECT_EQ(Preview()->capture(), capture) << "the popup shows the capture";
  // The fixture runs the google line in English, so the EN buttons are on and their CN twins are
  // off.
  EXPECT_TRUE(ViewChild(UIType::Tips_ShareView, "Bg/Btn_Share_EN")->activeSelf());
  EXPECT_FALSE(ViewChild(UIType::Tips_ShareView, "Bg/Btn_Share_CN")->activeSelf());
  EXPECT_TRUE(ViewChild(UIType::Tips_ShareView, "Bg/Btn_ShareEmail_EN")->activeSelf());
  EXPECT_FALSE(ViewChild(UIType::Tips_ShareView, "Bg/Btn_ShareEmail_CN")->activeSelf());
}

// Follows one share to its end: file written, host asked to scan it and to open the sheet, copy in
// the gallery, share used up, and the share button gone once the counter is back.
TEST_F(ShareTest, SharingWritesThePictureScansItOpensTheSheetAndHidesTheButton) {
  OpenSharePopup();
  Shot("share_en.png");
  TapShare("Btn_Share_EN");
  Seconds(0.4f);
  Shot("share_saved.png");
  ASSERT_TRUE(fs::exists(PhotoPath()));
  // IMG_Load recognises the format by content, so the picture loads in spite of its .jpg name.
  SDL_Surface* png = IMG_Load(PhotoPath().c_str());
  ASSERT_TRUE(png) << IMG_GetError();
  EXPECT_EQ(png->w, 1580);
  EXPECT_EQ(png->h, 720);
  SDL_FreeSurface(png);
  // The buffer starts as eight zeros, so a file that is too short fails the comparison instead of
  // matching by chance.
  std::vector<uint8_t> head(8);
  std::ifstream(PhotoPath(), std::ios::binary).read(reinterpret_cast<char*>(head.data()), 8);
  EXPECT_EQ(head, (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) << "PNG bytes under .jpg";

  const std::string path = ShareComponent::TexturePath() + "SharePhoto.jpg";
  std::vector<std::string> shareCalls;
  // Both kinds of call go into one list, which also proves their order: the file is scanned before
  // the sheet opens. Other host calls are left out.
  for (auto& c : host().calls())
    if (c.rfind("scanFile", 0) == 0 || c.rfind("onShareView", 0) == 0) shareCalls.push_back(c);
  EXPECT_EQ(shareCalls, (std::vector<std::string>{"scanFile|" + path, "onShareView|" + path + "|false"}));
  const fs::path copy = host().lastGalleryFile();
  EXPECT_EQ(copy.parent_path(), fs::path(host().GalleryFolder())) << "the desktop gallery has a copy";
  EXPECT_TRUE(fs::exists(copy));
  // rfind with position 0 tests for a prefix. The rest of the name is left open, because each
  // picture in the gallery gets a name of its own.
  EXPECT_EQ(copy.filename().string().rfind("SharePhoto-", 0), 0u) << copy;
  EXPECT_EQ(copy.extension(), ".jpg");
  EXPECT_FALSE(Bag()->UserCanShare());
  // A 0 here means the value was really written, since Saved gives -1 for a missing key.
  EXPECT_EQ(Saved(SaveDataType::UserCanShare), 0);
  EXPECT_TRUE(Shown(UIType::Tips_Popup_View)) << "headless: the host names the file";

  DismissSavedNotice();
  ASSERT_TRUE(TapPath("UITips_Share_Panel/Btn_Close"));
  Seconds(kPressEffect);
  EXPECT_FALSE(Shown(UIType::Tips_ShareView));
  EXPECT_TRUE(Shown(UIType::MainView));
  EXPECT_FALSE(CounterChild("Left/Share_Btn")->activeSelf()) << "one share is enough";
}

// The share popup stays open after a share, so its button can be pressed again. The second press
// must go through the whole chain once more and not rely on the first file.
TEST_F(ShareTest, SharingTwiceWritesAndScansTheSameFileAgain) {
  OpenSharePopup();
  TapShare("Btn_Share_EN");
  // The message has to go first, so that the next tap reaches the share popup.
  DismissSavedNotice();
  // Removing the file makes the next existence check prove a second write. remove returns false
  // when there is nothing to delete, so this line also proves the first one.
  ASSERT_TRUE(fs::remove(PhotoPath()));
  TapShare("Btn_Share_EN");
  EXPECT_TRUE(fs::exists(PhotoPath()));
  EXPECT_EQ(HostCalls("scanFile").size(), 2u);
  EXPECT_EQ(HostCalls("onShareView").size(), 2u);
  size_t files = 0;
  // is_regular_file adds 1 for a file and 0 for anything else, so folders are not counted.
  for (auto& e : fs::directory_iterator(fs::path(PhotoPath()).parent_path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1u) << "always the one name";
  // The gallery keeps both pictures, each under its own name.
  size_t pictures = 0;
  for (auto& e : fs::directory_iterator(host().GalleryFolder())) pictures += e.is_regular_file();
  EXPECT_EQ(pictures, 2u);
}

// The mail button sends the same path as the plain share and differs only in the last argument,
// true instead of false. It uses up the share just the same.
TEST_F(ShareTest, EMailPassesTheFlag) {
  OpenSharePopup();
  TapShare("Btn_ShareEmail_EN");
  const std::string path = ShareComponent::TexturePath() + "SharePhoto.jpg";
  EXPECT_EQ(HostCalls("onShareView"), std::vector<std::string>{"onShareView|" + path + "|true"});
  EXPECT_FALSE(Bag()->UserCanShare());
}

TEST_F(ShareTest, CloseDuringTheOpenEffectIsIgnored) {
  ASSERT_TRUE(TapPath("UIMain_Panel/Left/Share_Btn"));
  ASSERT_TRUE(RunUntil([this] { return Shown(UIType::Tips_ShareView); }, 2));
  ASSERT_TRUE(TapPath("UITips_Share_Panel/Btn_Close"));
  // These 0.9 s would be enough for a press of 0.3 s and a close effect of 0.35 s, so a tap that
  // had counted would have closed the popup by now.
  Seconds(kPressEffect + 0.5f);
  EXPECT_TRUE(Shown(UIType::Tips_ShareView));
  // The same tap after the open effect closes the popup, which shows that only the timing made the
  // first one fail.
  ASSERT_TRUE(TapPath("UITips_Share_Panel/Btn_Close"));
  Seconds(kPressEffect);
  EXPECT_FALSE(Shown(UIType::Tips_ShareView));
  EXPECT_TRUE(HostCalls("scanFile").empty());
  EXPECT_TRUE(Bag()->UserCanShare()) << "closing is not sharing";
}

TEST_F(ShareTest, SavingWithoutACaptureOnlyLogs) {
  // Dropping the texture puts the component in the state it has when nothing was captured.
  ShareComponent::Instan->currentTexture2D.reset();
  bool ran = false;
  test::LogCapture log;
  ShareComponent::Instan->SaveTexture2DToPhoto("SharePhoto", [&](const std::string&, const std::string&) { ran = true; });
  // A normal save needs two frames to write and scan, so three give a wrongly started one time to
  // show itself.
  Frames(3);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.Contains("没有进行截图不能保存文件....."));
  EXPECT_FALSE(fs::exists(PhotoPath()));
  EXPECT_TRUE(HostCalls("scanFile").empty());
}

TEST_F(ShareTest, ThePictureFolderFollowsThePlatform) {
  // The platform is a global that outlives this test, so it is kept here and put back at the end.
  // The loop uses EXPECT and not ASSERT, so a wrong folder does not skip that step.
  const PlatformType saved = GameConst::CurrentPlatform;
  const std::string data = game->engine().config().dataDir, assets = game->engine().config().assetsRoot;
  struct Case {
    PlatformType platform;
    std::string folder;
  };
  const Case cases[] = {
      {PlatformType::ANDROID, data + "/Screenshots/"},
      {PlatformType::IOS, data + "/Screenshots/"},
      {PlatformType::EDITOR, assets + "/Screenshots/"},
      {PlatformType::NON, ""},
  };
  for (const Case& c : cases) {
    GameConst::CurrentPlatform = c.platform;
    EXPECT_EQ(ShareComponent::TexturePath(), c.folder) << static_cast<int>(c.platform);
  }
  GameConst::CurrentPlatform = saved;
}

}  // namespace
}  // namespace lp
