#pragma once
// Animation names of the customer rigs (assets/SkeletonData/customer1..5).
namespace lp {

struct CustomerAnimationType {
  static constexpr const char* Eat = "eat";
  static constexpr const char* Jujue = "jujue";                    // refuses a dish
  static constexpr const char* Stand_zuozi = "stand_zuozi";        // seated, waiting
  static constexpr const char* Stand_bukaixin = "stand_bukaixin";  // seated, cross
  static constexpr const char* Shangyizi = "shangyizi";            // sits down
  static constexpr const char* Bukaixin_xiayizi = "bukaixin_xiayizi";  // gets up unhappy
  static constexpr const char* Kaixin_xiayizi = "kaixin_xiayizi";      // gets up happy
  static constexpr const char* Walk = "walk";
  static constexpr const char* Walk_bukaixin = "walk_bukaixin";
};

}  // namespace lp
