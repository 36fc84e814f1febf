/*
 * Samples a curve into points once, then moves the object along them through step calls that share
 * `_index`. A step either pulls the object part of the way to the current point or, when it is
 * already close enough, only changes the index, so no call does both. Init must come before the
 * first step; with an empty list a step logs an error and does nothing.
 */
#include "meta/BezierMove.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "meta/BezierUtils.h"
#include "shell/Log.h"

namespace lp {
namespace {
float FrameTime() {
  Scene* scene = Scene::Current();
  // Without a scene the frame time is 0, so a step leaves the object where it is.
  return scene ? scene->time().deltaTime : 0;
}
}  // namespace

void BezierMove::Init(int segmentNum, Vec3 startPos, Vec3 controlPos, Vec3 endPos, float moveSpeed) {
  _speed = moveSpeed;
  _segmentNum = segmentNum;
  _allposArry.clear();
  _index = 0;
  // The start point itself is not on the list: the walker stands on it already.
  for (int i = 1; i <= segmentNum; ++i)
    _allposArry.push_back(BezierUtils::CalculateCubicBezierPoint(static_cast<float>(i) / segmentNum, startPos,
                                                                 controlPos, endPos));
}

bool BezierMove::HasPath() const {
  if (!_allposArry.empty()) return true;
  Log::LogErr("没有初始化贝赛尔曲线的所有的路径点");
  return false;
}

bool BezierMove::Approach(Space space) {
  GameObject* self = gameObject();
  Vec3 point = _allposArry[_index];
  bool world = space == Space::World;
  Vec3 at = world ? self->position() : self->localPosition();
  float arrive = world ? desWorld : desLocal;
  // Depth is draw order only: the walk is measured and moved in the plane.
  Vec2 flat = at.xy();
  // The pull covers only a share of what is left, so the point itself may never be reached; the
  // arrival distance is what ends the approach.
  if (Vec2::Distance(flat, point.xy()) <= arrive) return true;
  // With speed 10 and a frame of 1/60 s, t is about 0.17: a gap of 120 shrinks to 100. The clamp
  // keeps a long frame from overshooting the point.
  float t = Clamp01(_speed * FrameTime());
  Vec2 next = Vec2::Lerp(flat, point.xy(), t);
  if (world) self->SetPosition({next, at.z});
  else self->SetLocalPosition({next, at.z});
  return false;
}

void BezierMove::StepForward(Space space, const Action& done) {
  if (!HasPath()) return;
  // `_index` is a public field, so it is brought into range before it is used to read the list.
  _index = std::clamp(_index, 0, static_cast<int>(_allposArry.size()) - 1);
  if (!Approach(space)) return;
  ++_index;
  if (_index >= static_cast<int>(_allposArry.size())) {
    _index = static_cast<int>(_allposArry.size()) - 1;
    if (done) done();
  }
}

void BezierMove::StepBack(Space space, const Action& done) {
  if (!HasPath()) return;
  _index = std::clamp(_index, 0, static_cast<int>(_allposArry.size()) - 1);
  if (!Approach(space)) return;
  --_index;
  // Arriving at point 1 already gives index 0 and runs `done`; the object is not taken on to point
  // 0 first.
  if (_index <= 0) {
    _index = 0;
    if (done) done();
  }
}

void BezierMove::MoveSpaceWorld(const Action& moveComplete) { StepForward(Space::World, moveComplete); }
void BezierMove::BackSpaceWorld(const Action& backComplete) { StepBack(Space::World, backComplete); }
void BezierMove::MoveSpaceLocal(const Action& moveComplete) { StepForward(Space::Local, moveComplete); }
void BezierMove::BackSpaceLocal(const Action& backComplete) { StepBack(Space::Local, backComplete); }

}  // namespace lp
