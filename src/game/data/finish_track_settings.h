#pragma once

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/model/animation_clip.h"
#include "engine/scene/object_template.h"
#include "framework/data_types/float_range.h"
#include "game/data/settings_record.h"

#include <vector>

namespace Game::Views::Gameplay {
class FinishSegmentView;
class FinishWallView;
} // namespace Game::Views::Gameplay

/// The multiplier track that the kicked boss flies along, and how it lands. Lengths are metres along
/// the track, times seconds of scaled time unless a name says unscaled. The two object templates are
/// not in the file: the scene sets them when it loads the record.
namespace Game::Configs {

/// A landing clip: it begins Distance (in units of the boss's size at the end of the flight) before
/// the flight's end, and lasts Duration seconds.
struct RagdollPreset {
    float Distance = 0;
    float Duration = 0;
    Engine::Asset<Engine::AnimationClip> AnimationClip;
    float Speed = 1;

    RECORD_FIELDS(Distance, Duration, AnimationClip, Speed)
};

/// The landings of flights up to MaxDistance metres, played at the pack's Speed.
struct RagdollPresetsPack {
    float MaxDistance = 0;
    float Speed = 1;
    std::vector<RagdollPreset> Presets;

    RECORD_FIELDS(MaxDistance, Speed, Presets)
};

class FinishTrackSettings : public SettingsRecord<FinishTrackSettings> {
public:
    /// Both templates set.
    bool IsLoaded() const { return SegmentTemplate && WallTemplate; }

    /// The landing of a flight into the wall; presets are taken round and round by the index.
    RagdollPreset GetWallRagdollPreset(int index) const;
    /// The landing of a flight of that length: from the first pack that reaches that far, or the last.
    RagdollPreset GetRagdollPreset(float distance, int index) const;
    /// The pack's preset at the index, round and round, with the pack's speed. An empty pack gives a
    /// preset with no clip.
    static RagdollPreset GetRagdollPreset(const RagdollPresetsPack& pack, int index);

    /// y: the height of the track and of the flight's end; z: from the boss to the first segment.
    Engine::Vec3 BossOffset{};
    /// Segments are laid this far ahead of the camera.
    float CullingDistance = 0;
    float SegmentSize = 0;
    /// Segment views made once and moved ahead as the camera passes them.
    int MaxSegments = 0;
    /// The least power a kick counts with.
    float PowerBase = 0;
    /// Unscaled.
    float SmokeEffectDuration = 0;
    /// The boss flies at this level's size when it is bigger, and on the first level.
    int BossLevelForMaxScale = 0;
    float FlyingDelay = 0;
    float FlyingCameraDelay = 0;
    /// Seconds of flight per metre.
    float FlyingDurationByMeter = 0;
    /// Flights at least this long blow the wind.
    float FlyingWindFromDuration = 0;
    Plugins::Corvix::DataTypes::FloatRange FlyingDurationRange;
    Engine::ObjectTemplate<Views::Gameplay::FinishSegmentView> SegmentTemplate;
    Engine::ObjectTemplate<Views::Gameplay::FinishWallView> WallTemplate;
    /// Segments not yet and already passed, by their index over the count of segments.
    Engine::Gradient GrayGradient;
    Engine::Gradient ColorGradient;
    /// The flight's progress along the track by its progress in time, short of and into the wall.
    Engine::Curve NormalCurve;
    Engine::Curve WallCurve;
    std::vector<RagdollPresetsPack> _ragdollPresets;
    RagdollPresetsPack _wallRagdollPresets;

    RECORD_FIELDS(BossOffset, CullingDistance, SegmentSize, MaxSegments, PowerBase, SmokeEffectDuration,
                  BossLevelForMaxScale, FlyingDelay, FlyingCameraDelay, FlyingDurationByMeter,
                  FlyingWindFromDuration, FlyingDurationRange, GrayGradient, ColorGradient, NormalCurve,
                  WallCurve, _ragdollPresets, _wallRagdollPresets)
};

} // namespace Game::Configs
