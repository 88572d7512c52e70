/*
 * Plays a random clip in the pilot's voice when an action names a reaction. One table pairs each
 * clip list with the name it is configured under: Describe walks the table to publish the lists,
 * and PlayRandomAnimation indexes the same table with the reaction's number. Enum, table and lists
 * must therefore change together. The sound goes out through the shared SoundsPlayer at the
 * owner's position, and one coloring reaction first looks at the state of the hero's animator.
 */
#include "engine/animation/animator.h"
#include "planes/hero/hero_planes.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes::Heroes {

// The pilot's voice: some clips for each reaction, of which his animations play one at random.
class CustomHeroSound final : public engine::Component {
 public:
  // Each value is an index into Lists(), so a new reaction needs its row at the same position:
  // Stun is 4 and finds the fifth row, "stun". A value inserted here without its row would shift
  // the later reactions onto their neighbours' clips.
  enum class HeroReaction {
    Boring,
    Eat,
    Hold,
    EndHold,
    Stun,
    FrontHappy,
    Clash,
    FliesDown,
    Sneezes,
    PlaneTurns,
    ColoringWow,
    ColoringLike,
    ColoringGlad1,
    ColoringGlad2,
    ColoringDontLike,
    ColoringFollowing,
    ColoringCough,
    ColoringSneeze,
    ColoringHello,
    Happy,
    Blushed,
    No,
    Wow,
    Wow2,
    TurnPlane,
    TurnPlane2,
    Lick,
    Smile
  };

  static void Describe(engine::Type<CustomHeroSound>& type) {
    for (const auto& [name, clips] : Lists()) type.Field(name, clips);
    type.Action("PlayRandomAnimation", &CustomHeroSound::PlayRandomAnimation);
  }

  void PlayRandomAnimation(HeroReaction reaction) const {
    const auto index = static_cast<std::size_t>(reaction);
    // The bounds test must come first, because the index is used unchecked below. A negative value
    // becomes a huge size_t and is refused too; with 28 rows, Smile (27) is the last to pass.
    if (index >= Lists().size() || (reaction == HeroReaction::ColoringFollowing && !IsStartingToFollow())) return;
    const auto clip = engine::RandomItem(this->*Lists()[index].clips);
    const auto player = Common::SoundsPlayer::Instance();
    if (clip && player) player->PlaySoundOneShot(clip, Owner().Position(), kHearingDistance);
  }

 private:
  using Clips = std::vector<engine::Asset<engine::AudioClip>>;
  // Holds a pointer to member instead of the clips, so one static table serves every instance and
  // this->* picks the lists of the one that plays.
  struct List {
    std::string_view name;
    Clips CustomHeroSound::* clips;
  };

  static constexpr float kHearingDistance = 40;

  // In the order of HeroReaction.
  static std::span<const List> Lists() {
    using Self = CustomHeroSound;
    static constexpr List lists[] = {{"boring", &Self::boring},
                                     {"eat", &Self::eat},
                                     {"hold", &Self::hold},
                                     {"endHold", &Self::endHold},
                                     {"stun", &Self::stun},
                                     {"frontHappy", &Self::frontHappy},
                                     {"clash", &Self::clash},
                                     {"fliesDown", &Self::fliesDown},
                                     {"sneezes", &Self::sneezes},
                                     {"planeTurns", &Self::planeTurns},
                                     {"coloringWow", &Self::coloringWow},
                                     {"like", &Self::like},
                                     {"glad1", &Self::glad1},
                                     {"glad2", &Self::glad2},
                                     {"dontLike", &Self::dontLike},
                                     {"following", &Self::following},
                                     {"cough", &Self::cough},
                                     {"sneeze", &Self::sneeze},
                                     {"hello", &Self::hello},
                                     {"happy", &Self::happy},
                                     {"blushed", &Self::blushed},
                                     {"no", &Self::no},
                                     {"wow", &Self::wow},
                                     {"wow2", &Self::wow2},
                                     {"turnPlane", &Self::turnPlane},
                                     {"turnPlane2", &Self::turnPlane2},
                                     {"lick", &Self::lick},
                                     {"smile", &Self::smile}};
    return lists;
  }

  // Without a hero the answer is false, so the following clips stay silent.
  static bool IsStartingToFollow() {
    const auto hero = Controllers::HeroPlanes::instance;
    return hero && hero->heroAnimator()->IsInState(Controllers::HeroPlanes::_followingEnter);
  }

  Clips boring, eat, hold, endHold, stun, frontHappy, clash, fliesDown, sneezes, planeTurns, coloringWow, like, glad1,
      glad2, dontLike, following, cough, sneeze, hello, happy, blushed, no, wow, wow2, turnPlane, turnPlane2, lick,
      smile;
};
ENGINE_COMPONENT(CustomHeroSound);

}  // namespace Kivo::Planes::Heroes
