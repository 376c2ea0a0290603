#pragma once
#include <stdexcept>

namespace duel {

// A pool used before InitPool built it (or after a refused InitPool). Nothing
// is handed out; the operation that used the pool stops where it was.
class PoolNotReadyError : public std::logic_error {
 public:
  PoolNotReadyError() : std::logic_error("You need to call InitPool before using it.") {}
};

}  // namespace duel
