/*
 * Supplies the default heap-overflow handler to sessions made without one.
 */
#include "messages/session.hpp"

#include "messages/exits.hpp"

namespace zorvelan {
namespace {

class HeapOverflowScreen final : public HeapExhaustedHandler {
 public:
  [[noreturn]] void HeapExhausted(Toolkit& tk) const override {
    // Qualified, since the bare name would find this method and recurse without end.
    zorvelan::HeapExhausted(tk);
  }
};

const HeapOverflowScreen kHeapOverflowScreen;

}  // namespace

Session::Session(Platform& platform, const SessionSwitches& switches)
    : Session(platform, kHeapOverflowScreen, switches) {}

}  // namespace zorvelan
