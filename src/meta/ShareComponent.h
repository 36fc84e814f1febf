#pragma once
// Screenshot sharing, on the scene root: captures the whole screen into memory,
// writes it as the share picture under the data folder's "Screenshots/", asks
// the host to add it to the gallery ("scanFile") and to open its share sheet
// ("onShareView").
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/info/CaptureImage.h"
#include "platform/HostBridge.h"

namespace lp {

class ShareComponent : public Component {
 public:
  using CaptureAction = std::function<void(std::shared_ptr<const CaptureSprite>)>;
  using SaveAction = std::function<void(const std::string& name, const std::string& path)>;
  using Action = std::function<void()>;

  static ShareComponent* Instan;
  static constexpr const char* androidFullName = kHostActivityClass;

  void Awake() override { Instan = this; }
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }
  void LateUpdate(float dt) override;

  // The folder the share picture goes to, ending in "/": the persistent data
  // folder's "Screenshots/" on the devices (the desktop counts as one), the
  // application folder's in the editor, "" on any other platform.
  static std::string TexturePath();

  // Captures the screen at the end of the next drawn frame, then runs
  // `complete` with the picture (null when the screen could not be read).
  void CaptureScreenshot(CaptureAction complete);
  // Writes the last capture as PNG bytes to TexturePath() + name + ".jpg", then
  // one frame later scans it (ScanFile), which runs `complete(name, path)`.
  // Without a capture it only logs.
  void SaveTexture2DToPhoto(const std::string& name, SaveAction complete);
  // Asks the host to add the file to the gallery, then runs the save callback.
  void ScanFile(const std::string& name, const std::string& path);
  // Asks the host to open its share sheet for the file, then runs `complete`.
  void OnShare(const std::string& path, const std::string& name, bool isEmail, Action complete);

  bool CapturePending() const { return capturePending_; }

  std::shared_ptr<const CaptureTexture> currentTexture2D;  // screen width x height, RGB
  std::shared_ptr<const CaptureSprite> currentCapSprite;   // all of it, pivot lower left
  CaptureAction captureScreenshotCompolete;
  SaveAction savePhotoComplete;

 private:
  void ReadScreen();
  long long FrameCount() const;
  bool capturePending_ = false;
  long long captureAfterFrame_ = 0;
  bool scanPending_ = false;
  long long scanAfterFrame_ = 0;
  std::string scanName_, scanPath_;
};

}  // namespace lp
