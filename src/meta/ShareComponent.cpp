/*
 * Turns the screen into a picture in memory and then into a file, spreading both jobs over frames.
 * CaptureScreenshot and SaveTexture2DToPhoto only note the current frame count; LateUpdate
 * finishes the work once the count has moved on. ReadScreen leaves the texture that a later save
 * encodes, so a capture has to succeed before a save. There is one pending slot for each job, so a
 * newer request replaces the waiting one.
 */
#include "meta/ShareComponent.h"

#include <filesystem>
#include <fstream>

#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

namespace lp {

ShareComponent* ShareComponent::Instan = nullptr;

namespace {
namespace fs = std::filesystem;

// An empty folder stays empty instead of turning into the root "/"; "data" becomes "data/" and
// "data/" is unchanged.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}
}  // namespace

std::string ShareComponent::TexturePath() {
  Engine* engine = Engine::Current();
  if (!engine) return "";
  switch (GameConst::CurrentPlatform) {
    case PlatformType::EDITOR:
      return engine->config().assetsRoot.empty() ? "" : WithSlash(engine->config().assetsRoot) + "Screenshots/";
    case PlatformType::IOS:
    case PlatformType::ANDROID:
      return engine->config().dataDir.empty() ? "" : WithSlash(engine->config().dataDir) + "Screenshots/";
    default:
      return "";
  }
}

long long ShareComponent::FrameCount() const {
  // Without any scene the count is 0, which never exceeds a remembered 0, so pending work waits.
  Scene* scene = gameObject() && gameObject()->scene() ? gameObject()->scene() : Scene::Current();
  return scene ? scene->time().frameCount : 0;
}

void ShareComponent::CaptureScreenshot(CaptureAction complete) {
  captureScreenshotCompolete = std::move(complete);
  capturePending_ = true;
  captureAfterFrame_ = FrameCount();
}

void ShareComponent::LateUpdate(float) {
  long long frame = FrameCount();
  // The comparison is strict: a request noted at frame 100 is served at 101 at the earliest.
  if (capturePending_ && frame > captureAfterFrame_) {
    // Cleared before the call because the callback inside ReadScreen may request another capture;
    // clearing afterwards would drop that request.
    capturePending_ = false;
    ReadScreen();
  }
  if (scanPending_ && frame > scanAfterFrame_) {
    scanPending_ = false;
    ScanFile(scanName_, scanPath_);
  }
}

void ShareComponent::ReadScreen() {
  // A window shows every frame, so its target still holds the frame drawn
  // since the request; a headless run draws only on demand, so it draws now.
  Engine* engine = Engine::Current();
  std::vector<unsigned char> rgba;
  if (!engine || !engine->CaptureFrame(rgba)) {
    Log::LogErr("截图失败: 读不到屏幕画面");
    currentTexture2D.reset();
    currentCapSprite.reset();
    // Runs a copy, since the callback may call CaptureScreenshot and so replace the member while
    // it is executing.
    if (auto done = captureScreenshotCompolete) done(nullptr);
    return;
  }
  auto texture = std::make_shared<CaptureTexture>();
  texture->width = static_cast<int>(kDesignWidth);
  texture->height = static_cast<int>(kDesignHeight);
  // The loop relies on the frame holding design width times height RGBA pixels. Alpha is dropped:
  // pixel 2 moves from bytes 8 to 10 into bytes 6 to 8.
  const size_t pixels = static_cast<size_t>(texture->width) * texture->height;
  texture->rgb.resize(pixels * 3);
  for (size_t i = 0; i < pixels; ++i) {
    texture->rgb[i * 3] = rgba[i * 4];
    texture->rgb[i * 3 + 1] = rgba[i * 4 + 1];
    texture->rgb[i * 3 + 2] = rgba[i * 4 + 2];
  }
  auto sprite = std::make_shared<CaptureSprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->pivot = {0, 0};
  currentTexture2D = texture;
  currentCapSprite = sprite;
  if (auto done = captureScreenshotCompolete) done(sprite);
}

void ShareComponent::SaveTexture2DToPhoto(const std::string& name, SaveAction complete) {
  if (!currentTexture2D || !currentTexture2D->Valid()) {
    Log::LogErr("没有进行截图不能保存文件.....");
    return;
  }
  const std::string folder = TexturePath();
  if (folder.empty()) {
    Log::LogErr("这个平台没有保存截图的文件夹, 不能保存文件: " + name);
    return;
  }
  std::vector<uint8_t> png = EncodePngRgb(currentTexture2D->width, currentTexture2D->height, currentTexture2D->rgb.data());
  if (png.empty()) return;  // logged by the encoder
  // PNG data under a ".jpg" name: the gallery and the share sheet go by content.
  const std::string path = (fs::path(folder) / (name + ".jpg")).string();
  // The error code overload reports failure without throwing, and a folder that already exists is
  // not an error.
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::LogErr(fmt::format("创建截图文件夹失败: {} {}", folder, ec.message()));
    return;
  }
  // Stored only after the checks above, so a save refused there leaves the earlier callback in
  // place.
  savePhotoComplete = std::move(complete);
  {
    // The inner scope closes the file before the scan is scheduled; an existing file of that name
    // is overwritten.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
      Log::LogErr("保存截图失败: " + path);
      return;
    }
  }
  scanName_ = name;
  scanPath_ = path;
  scanPending_ = true;
  scanAfterFrame_ = FrameCount();
}

void ShareComponent::ScanFile(const std::string& name, const std::string& path) {
  if (HostBridge* host = HostBridge::Current()) host->Call("scanFile", {path});
  if (auto done = savePhotoComplete) done(name, path);
}

void ShareComponent::OnShare(const std::string& path, const std::string& name, bool isEmail, Action complete) {
  if (HostBridge* host = HostBridge::Current()) host->Call("onShareView", {path, isEmail});
  // Runs straight after the request, even without a host, so it does not tell whether anything was
  // shared.
  if (complete) complete();
}

}  // namespace lp
