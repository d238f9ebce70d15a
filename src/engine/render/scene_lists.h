#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

class Camera;
class Light;

/// The running cameras and lights of the Application, in the order in which they began to run.
struct SceneLists {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;

    static SceneLists& Get();

    template <class T>
    static void Add(std::vector<T*>& list, T* item)
    {
        if (std::ranges::find(list, item) == list.end())
            list.push_back(item);
    }
};

} // namespace Engine
