// Stand-in people for the passenger tests, once provided: each character is a bare object named after its kind, that
// sits when told and walks at a steady pace by moving straight to its destination, arriving after distance / Pace
// seconds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "foundation/services/passenger_characters.h"

class PassengerCrowd final : public Game::Services::PassengerCharacters {
public:
    static constexpr float Pace = 2.5f;

    PassengerCrowd() = default;
    /// Stands in for the game's characters from now on: call it once the world, which provides those, is made.
    void Provide() {
        Instance() = this;
        Provided<PassengerCharacters>::Register([]() -> PassengerCharacters* { return Instance(); });
    }
    ~PassengerCrowd() {
        Instance() = nullptr;
        Provided<PassengerCharacters>::Register(nullptr);
    }
    PassengerCrowd(const PassengerCrowd&) = delete;
    PassengerCrowd& operator=(const PassengerCrowd&) = delete;

    SceneObject* SpawnCharacter(std::string_view kind, SceneObject* parent) override {
        if (!canSpawn) return nullptr;
        SceneObject& character =
            World::CurrentOrNull()->CreateObject(kind.empty() ? "Anyone" : std::string(kind), parent);
        spawned.emplace_back(&character);
        return &character;
    }
    void SetSitting(SceneObject& character) override { sitting.emplace_back(&character); }
    void MoveTo(SceneObject& character, SceneObject& destination, Callback arrived) override {
        walks.push_back({&character, &destination, character.Position(), character.GetWorld().Time().time});
        Ref<SceneObject> who = &character, to = &destination;
        const float seconds = glm::distance(character.Position(), destination.Position()) / Pace;
        character.GetWorld().GetScheduler().After(
            &character, seconds,
            [who, to, arrived] {
                if (who && to) who->SetPosition(to->Position());
                arrived();
            },
            Clock::Scaled);
    }

    struct Walk {
        Ref<SceneObject> character, destination;
        Vec3 from{0};
        double at = 0;  // s of game time when it set off
    };
    bool canSpawn = true;
    std::vector<Ref<SceneObject>> spawned, sitting;
    std::vector<Walk> walks;

private:
    static PassengerCrowd*& Instance() {
        static PassengerCrowd* instance = nullptr;
        return instance;
    }
};
