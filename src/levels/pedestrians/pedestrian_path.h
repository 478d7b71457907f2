// A pedestrian's route: commands, each a place to walk to and the seconds to stand before setting off for it. A
// OneTime route runs once, a Circle route starts again from its first command, a PingPong route turns back at either
// end. The cursor belongs to the route, so pedestrians that share one take turns at its commands.
//
// A route that cannot go round (a Circle without commands, a PingPong of fewer than two, a Circle or PingPong with no
// destination at all) is reported when it is made and gives no command: whoever walks it stands still.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

namespace Game::Pedestrians {

class Path final : public Component {
public:
    static void Describe(Fields<Path>& fields);

    NAMED_MEMBER_ENUM(PathType, OneTime = 0, Circle = 1, PingPong = 2);

    struct PedestrianCommand {
        static void Describe(Fields<PedestrianCommand>& fields);

        Ref<SceneObject> destination;  // may be empty: the command is passed over
        float delay = 0;               // s to stand before walking to the destination
    };

    PathType pathType = PathType::OneTime;
    std::vector<PedestrianCommand> commands;

    /// False at the end of a OneTime route, and always for a route that cannot go round.
    bool TryGetNextCommand(PedestrianCommand& command);
    /// Whether its commands can be walked as its type says.
    bool IsWalkable() const;
    int CurrentCommandIndex() const { return _currentCommandIndex; }

protected:
    void OnCreate() override;

private:
    int _currentCommandIndex = 0;
    bool _isGoingForward = true;
};

}  // namespace Game::Pedestrians
