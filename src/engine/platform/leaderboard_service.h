#pragma once

namespace engine {

// The platform leaderboard service. The desktop has none: no player is ever signed in, and the
// game's leaderboard facade does nothing.
class LeaderboardService {
 public:
  static constexpr bool Available() { return false; }
  static constexpr bool LocalPlayerAuthenticated() { return false; }
};

}  // namespace engine
