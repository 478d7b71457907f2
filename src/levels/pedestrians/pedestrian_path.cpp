/*
 * Deals out a route's commands through one cursor, which moves on with each command given. The
 * cursor is checked against the ends of the list before the read rather than after the step, so
 * between calls it may rest just outside the list.
 */
#include "levels/pedestrians/pedestrian_path.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace Game::Pedestrians {

void Path::PedestrianCommand::Describe(Fields<PedestrianCommand>& fields) {
    fields.Optional("destination", &PedestrianCommand::destination);
    fields.Optional("delay", &PedestrianCommand::delay);
}

void Path::Describe(Fields<Path>& fields) {
    fields.Inherit<Component>();
    fields.Optional("pathType", &Path::pathType);
    fields.Optional("commands", &Path::commands);
}

bool Path::IsWalkable() const {
    const int count = static_cast<int>(commands.size());
    switch (pathType) {
        case PathType::OneTime: return true;
        case PathType::Circle:
            if (count < 1) return false;
            break;
        case PathType::PingPong:
            if (count < 2) return false;
            break;
    }
    // Commands without a destination are allowed as long as one has it; with none, a walker that
    // passes over empty commands would go round without end.
    return std::any_of(commands.begin(), commands.end(), [](const PedestrianCommand& c) { return c.destination; });
}

void Path::OnCreate() {
    if (IsWalkable()) return;
    Log::Error("{}: a {} route needs {} with a destination", Component::Describe(),
               pathType == PathType::Circle ? "Circle" : "PingPong",
               pathType == PathType::Circle ? "a command" : "two commands, one");
}

bool Path::TryGetNextCommand(PedestrianCommand& command) {
    const int count = static_cast<int>(commands.size());
    if (pathType == PathType::OneTime) {
        if (_currentCommandIndex >= count) return false;
        command = commands[_currentCommandIndex++];
        return true;
    }
    if (!IsWalkable()) return false;
    if (pathType == PathType::Circle) {
        if (_currentCommandIndex >= count) _currentCommandIndex = 0;
        command = commands[_currentCommandIndex++];
        return true;
    }
    // The direction is settled before the read, so an end is given once per turn: three commands
    // come as 0, 1, 2, 1, 0, 1. IsWalkable has ruled out fewer than two, for which both ends would
    // be the same.
    if (_currentCommandIndex <= 0) _isGoingForward = true;
    if (_currentCommandIndex >= count - 1) _isGoingForward = false;
    _currentCommandIndex = std::clamp(_currentCommandIndex, 0, count - 1);
    command = commands[_currentCommandIndex];
    _currentCommandIndex += _isGoingForward ? 1 : -1;
    return true;
}

}  // namespace Game::Pedestrians
