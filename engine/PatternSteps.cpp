#include "StepParts.h"

namespace steps {

// Not searched for yet: each finds nothing until its search is written.
bool Skyscraper(const TLogicGrid&, TStep&) {
  return false;
}
bool TwoStringKite(const TLogicGrid&, TStep&) {
  return false;
}
bool EmptyRectangle(const TLogicGrid&, TStep&) {
  return false;
}
bool FinnedFish(const TLogicGrid&, TStep&, int) {
  return false;
}

}  // namespace steps
