#pragma once

#include <memory>

namespace Engine {

namespace Detail {
void AtEndOfRun(void (*release)());
}

/// The one T of the running Application, made on first use and destroyed after the last scene.
/// State that would otherwise be a static variable lives here, so that a test can run the game
/// twice in one process. T's destructor may use what T's constructor used, and nothing else.
///
///     struct Flags { bool isMuted = false; };
///     PerRun<Flags>().isMuted = true;
template <class T>
T& PerRun()
{
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        Detail::AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Keeps an object that has ended in memory until the frame is over, because a caller further up the
/// stack may still be standing on it.
void KeepUntilFrameEnds(std::shared_ptr<void> object);

/// For the Application.
void ReleaseKeptObjects();
void ReleasePerRunState();

} // namespace Engine
