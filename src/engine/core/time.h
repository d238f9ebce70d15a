#pragma once

/// The clocks of the frame, in seconds. Scaled time is the game's: it follows the time scale.
/// Unscaled time ignores the scale. Real time also counts the stalls that the other two skip.
/// All of them stand still within a frame, and move only when the Application is given a frame.
namespace Engine::Time {

float DeltaTime();
float UnscaledDeltaTime();
double Now();
double UnscaledNow();
double RealNow();
long FrameCount();

/// Takes effect with the next frame. A negative scale is 0; one that is not finite is ignored.
void SetScale(float scale);
float Scale();

/// A step that is not a positive number is ignored.
void SetPhysicsStep(float seconds);
float PhysicsStep();

/// The most that one frame adds to scaled time, before the scale.
void SetMaxDeltaTime(float seconds);
float MaxDeltaTime();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// For the Application: starts a frame, then hands out the physics steps that it has earned.
void BeginFrame(float realSeconds);
bool TakePhysicsStep();

} // namespace Engine::Time
