#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace engine {
namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

constinit std::vector<uint32_t> Handle::generations;

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(Handle::generations.size()));
    Handle::generations.push_back(1);
  }
  self.slot = freeSlots.back();
  self.generation = Handle::generations[self.slot];
  freeSlots.pop_back();
}

Object::~Object() {
  Retire();
}

void Object::Retire() {
  // A slot that has run through all its generations is never used again.
  if (IsAlive() && ++Handle::generations[self.slot] != 0) {
    freeSlots.push_back(self.slot);
  }
}

DeadReference::DeadReference(const std::type_info& pointerType)
    : std::logic_error("Used an empty or destroyed reference (" + ShortName(pointerType) + ")") {}

}  // namespace engine
