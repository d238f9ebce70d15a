#include "engine/cameras/camera_rig.h"

#include "engine/cameras/camera_impulse.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"

#include <algorithm>

namespace Engine {
namespace {

struct Rigs {
    std::vector<CameraRig*> running;
};

float EaseInOut(float p)
{
    return p * p * (3 - 2 * p);
}

VirtualCamera* Winner()
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::Live())
        if (!best || candidate->Priority() > best->Priority() ||
            (candidate->Priority() == best->Priority() && candidate->Stamp() > best->Stamp()))
            best = candidate;
    return best;
}

} // namespace

void CameraRig::RunAll(float unscaledSeconds)
{
    // A copy: a camera's entity may be switched off by what the rig sets off.
    const std::vector<CameraRig*> rigs = PerRun<Rigs>().running;
    for (VirtualCamera* camera : VirtualCamera::Live())
        camera->Advance(unscaledSeconds);
    for (CameraRig* rig : rigs)
        rig->Run(unscaledSeconds);
}

void CameraRig::Run(float unscaledSeconds)
{
    Camera* camera = GetEntity().Get<Camera>();
    VirtualCamera* winner = Winner();
    if (!camera || !winner)
        return;
    const float aspect = camera->Aspect();

    if (winner != _live.Get()) {
        if (!_hasOutput || winner->blendTime <= 0) {
            _blendTime = 0;
        } else {
            // From what shows now: the old camera as it goes on moving, or a blend frozen where it was.
            _from = IsBlending() ? nullptr : _live.Get();
            _fromShot = _output;
            _blendTime = winner->blendTime;
            _blendEasing = winner->blendEasing;
        }
        _blendElapsed = 0;
        _live = winner;
    } else if (IsBlending()) {
        _blendElapsed += unscaledSeconds;
    }

    const CameraShot target = winner->Shot(aspect);
    if (IsBlending()) {
        // A camera that has stopped running is no longer kept up to date: blend from where it stopped.
        if (const VirtualCamera* from = _from.Get(); from && from->IsRunning())
            _fromShot = from->Shot(aspect);
        const float progress = Clamp01(_blendElapsed / _blendTime);
        _output = CameraShot::Blend(_fromShot, target, (_blendEasing ? _blendEasing : EaseInOut)(progress));
        // The way between two clear shots may still cut through a wall.
        _output.position = winner->KeepClearOfScenery(_output.position);
    } else {
        _output = target;
    }
    _hasOutput = true;

    camera->fieldOfView = _output.fieldOfView;
    Shake(*camera);
}

void CameraRig::Shake(Camera& camera)
{
    Vec3 position = _output.position;
    Quat rotation = _output.rotation;
    if (impulseGain != 0) {
        const Impulses::Offset offset = Impulses::At(_output.position, Time::UnscaledNow());
        position += rotation * (offset.position * impulseGain);
        rotation = rotation * AngleAxis(offset.roll * impulseGain, Axis::Z);
    }
    camera.GetEntity().SetPosition(position);
    camera.GetEntity().SetRotation(rotation);
}

void CameraRig::Activated()
{
    auto& rigs = PerRun<Rigs>().running;
    if (std::ranges::find(rigs, this) == rigs.end())
        rigs.push_back(this);
}

void CameraRig::Deactivated()
{
    std::erase(PerRun<Rigs>().running, this);
    _live = nullptr;
    _from = nullptr;
    _hasOutput = false;
    _blendTime = 0;
}

} // namespace Engine
