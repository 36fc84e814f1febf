/*
 * Builds the test rig by parsing a JSON literal anew on each call, so a caller may patch or dump
 * its copy without affecting another test.
 */
#pragma once
// A small rig shared by the skeleton tests: root -> body -> arm, two slots,
// two skins, and animations that exercise every timeline kind.
#include <nlohmann/json.hpp>

namespace lp::test {

// Tests depend on these numbers and on the order of the entries. Bone 2 is the arm, slot 1 the
// hand, and the hand's centre lands at (10, 140): body 100 up, arm 10 across, then 40 along an arm
// turned upwards. The "wave" events are also read by index. Change a value or insert an entry and
// those expectations have to change too.
inline nlohmann::json TestRigJson() {
  // In a raw string a closing bracket followed by a quote ends the literal, so the JSON must not
  // contain that pair. A syntax error makes parse throw.
  return nlohmann::json::parse(R"({
    "skeleton": {"name": "testrig"},
    "bones": [
      {"name": "root"},
      {"name": "body", "parent": "root", "x": 0, "y": 100},
      {"name": "arm", "parent": "body", "x": 10, "y": 0, "rotation": 90, "length": 40}
    ],
    "slots": [
      {"name": "torso", "bone": "body", "attachment": "torso"},
      {"name": "hand", "bone": "arm", "attachment": "hand", "color": "ff8040ff"},
      {"name": "face", "bone": "body", "attachment": "eyes_open"}
    ],
    "skins": {
      "default": {
        "torso": {"torso": {"sprite": "t_torso", "y": 20, "width": 60, "height": 80}},
        "hand": {"hand": {"sprite": "t_hand", "x": 40, "width": 20, "height": 20}},
        "face": {"eyes_open": {"sprite": "t_eyes_open", "width": 30, "height": 10},
                 "eyes_closed": {"sprite": "t_eyes_closed", "width": 30, "height": 10}}
      },
      "blue": {
        "torso": {"torso": {"sprite": "t_torso_blue", "y": 20, "width": 64, "height": 80}}
      }
    },
    "events": {"stop": {}, "step": {"int": 7, "string": "left"}},
    "animations": {
      "idle": {"duration": 1},
      "wave": {
        "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 30}]}},
        "events": [{"time": 0, "name": "step"}, {"time": 0.25, "name": "step", "int": 3},
                   {"time": 0.5, "name": "stop"}]
      },
      "move": {
        "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 50, "y": -20}],
                           "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 0.5}]}}
      },
      "blink": {
        "slots": {
          "face": {"attachment": [{"time": 0, "name": "eyes_closed"}, {"time": 0.2, "name": null},
                                  {"time": 0.4, "name": "eyes_open"}]},
          "hand": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]}
        },
        "drawOrder": [{"time": 0.5, "order": ["hand", "face", "torso"]}],
        "duration": 1
      }
    }
  })");
}

}  // namespace lp::test
