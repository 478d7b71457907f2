// The boot scene's one job: bring the publisher's SDK up, apply the remote configuration to the settings assets, and
// hand over to the main scene while the loading bar shows the progress of both. Two routines run side by side: one
// loads the main scene with its activation held back; the other waits for the SDK and applies the remote record.
// The main scene activates only once both are ready. There is no time-out.
#pragma once

#include <map>
#include <string>

#include "engine/reactive/routine.h"
#include "engine/scene/component.h"

namespace LoadingSystem {

class LoadingScreen;

enum class LoadingStage { Scene = 0, OvraKit = 1 };

class LoadingManager final : public Component {
public:
    static void Describe(Fields<LoadingManager>& fields);

    /// 0 before any stage reports; else the mean of the stages, in [0, 1].
    float LoadingProgress() const;
    void SetProgress(LoadingStage stage, float progress);

    std::string mainScene;
    Ref<LoadingScreen> loadingScreen;

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    Routine LoadMainScene();
    Routine WaitForSdk();
    static void ApplyRemote();

    bool _isRemoteConfigApplied = false;
    std::map<LoadingStage, float> _loadingStageToProgress;
};

}  // namespace LoadingSystem
