#pragma once
// The state of one video-earned dish card.

namespace lp {

enum class FreeItemState : int {
  CanPlayerVideo = 1,  // a video can be watched now
  DownTimer = 2,       // waiting out the 3 minutes after the last video
  CanRecive = 3,       // enough videos: the dish can be claimed
  HadRecive = 4,       // claimed for good
};

const char* FreeItemStateName(FreeItemState state);

}  // namespace lp
