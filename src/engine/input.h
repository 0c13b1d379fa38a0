// The words that nodes and the input routing share.
#pragma once

namespace engine {

enum class KeyCode { back = 6, backspace, enter };

/// A node's answer to a touch that begins.
enum class Claim {
  none,       ///< Not interested.
  shared,     ///< Follows the touch, and lets the nodes beneath see it too.
  exclusive,  ///< Keeps the touch to itself.
};

}  // namespace engine
