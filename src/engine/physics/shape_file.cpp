/*
 * Reads named bodies from a property list and gives nodes copies of them. The constructor reads
 * the whole file at once: readBody takes the values of a body and readFixture those of its shapes,
 * turning lengths into design units. A value out of bounds throws from within Plist, so a bad
 * entry stops the loading and not a later attach.
 */
#include "engine/physics/shape_file.h"

#include "engine/asset_error.h"
#include "engine/node.h"
#include "engine/plist.h"

namespace engine {
namespace {

// Chipmunk aborts the program if a mass overflows or vanishes; within these it cannot.
constexpr double smallest = 1e-3;
constexpr double largest = 1e5;

double positive(const Plist& entry) {
  return entry.asReal(smallest, largest);
}

Vec2 readPoint(const Plist& entry) {
  const Vec2 point = entry.asPoint();
  if (point.length() > largest) entry.fail("is too far out");
  return point;
}

// A negative damping would make a body faster each step, and a negative limit would give
// std::clamp in BodyProxy::accelerate a low end above its high one.
double notNegative(const Plist& entry) {
  if (entry.asReal() < 0) entry.fail("is negative");
  return entry.asReal();
}

// A mask with its top bit set has to be written as a negative number: -1 sets all 32 bits, while
// 4294967295 is beyond what asInt takes.
std::uint32_t readMask(const Plist& entry) {
  return static_cast<std::uint32_t>(entry.asInt());
}

/// True if the outline has an area, and every corner lies on the same side of every edge.
bool isConvex(const std::vector<Vec2>& corners) {
  bool left = false;
  bool right = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    for (const Vec2 corner : corners) {
      const Vec2 offset = corner - corners[i];
      // Positive when the corner lies to the left of the edge. In the square 0,0 1,0 1,1 0,1 the
      // first edge and the corner 1,1 give 1 * 1 - 0 * 1 = 1.
      const double side = edge.x * offset.y - edge.y * offset.x;
      left = left || side > 1e-6;
      right = right || side < -1e-6;
    }
  }
  // Either winding will do. Both sides seen means a dent or a crossing; neither means no area, as
  // with fewer than three corners.
  return left != right;
}

void readFixture(const Plist& entry, double unit, Body& body) {
  Fixture fixture{.density = positive(entry["density"]),
                  .restitution = entry["restitution"].asReal(0, largest),
                  .friction = entry["friction"].asReal(0, largest)};
  // The file states these for each fixture, but a Body has one set, so the last fixture read
  // decides.
  body.masks = {readMask(entry["category_mask"]), readMask(entry["collision_mask"]),
                readMask(entry["contact_test_mask"])};
  body.group = entry["group"].asInt();
  body.tag = entry["tag"].asInt();

  const std::string type = entry["fixture_type"].asString();
  if (type == "CIRCLE") {
    fixture.radius = positive(entry["circle"]["radius"]) * unit;
    fixture.center = readPoint(entry["circle"]["position"]) * unit;
    body.fixtures.push_back(fixture);
  } else if (type == "POLYGON") {
    // One entry may hold several convex pieces, which share its density, restitution and friction.
    // Each becomes a fixture of its own.
    for (const Plist& polygon : entry["polygons"].items()) {
      fixture.corners.clear();
      for (const Plist& point : polygon.items()) fixture.corners.push_back(readPoint(point) * unit);
      if (!isConvex(fixture.corners)) polygon.fail("is not a convex polygon");
      body.fixtures.push_back(fixture);
    }
  } else {
    entry["fixture_type"].fail("is neither POLYGON nor CIRCLE");
  }
}

Body readBody(const Plist& entry, double unit) {
  Body body;
  // A fraction of the node's box, so it is not multiplied by `unit`.
  body.anchor = readPoint(entry["anchorpoint"]);
  body.dynamic = entry["is_dynamic"].asBool();
  body.affectedByGravity = entry["is_affected_by_gravity"].asBool();
  body.allowsRotation = entry["allows_rotation"].asBool();
  body.linearDamping = notNegative(entry["linear_damping"]);
  body.angularDamping = notNegative(entry["angular_damping"]);
  body.velocityLimit = notNegative(entry["velocity_limit"]);
  body.angularVelocityLimit = notNegative(entry["angular_velocity_limit"]);
  for (const Plist& fixture : entry["fixtures"].items()) readFixture(fixture, unit, body);
  // Without a shape a dynamic body would have mass 0, and BodyProxy::firstHitBy reads the first
  // fixture unasked.
  if (body.fixtures.empty()) entry["fixtures"].fail("holds no shape");
  return body;
}

}  // namespace

ShapeFile::ShapeFile(const std::string& fileName) : ShapeFile(Plist::load(fileName), fileName) {}

ShapeFile::ShapeFile(const Plist& file, std::string fileName) : fileName_(std::move(fileName)) {
  const Plist metadata = file["metadata"];
  if (metadata["format"].asInt() != 1) metadata["format"].fail("is not 1");
  // With a ptm_ratio of 2, a coordinate of 50 in the file becomes 25.
  const double unit = 1 / positive(metadata["ptm_ratio"]);

  const Plist bodies = file["bodies"];
  for (const std::string& name : bodies.keys()) bodies_[name] = readBody(bodies[name], unit);
}

Body& ShapeFile::attach(const std::string& bodyName, Node& node) const {
  auto body = bodies_.find(bodyName);
  // The exact name goes first; then "rock.png" is tried as "rock". A name without a dot stays
  // whole and is merely looked up again.
  if (body == bodies_.end()) body = bodies_.find(bodyName.substr(0, bodyName.rfind('.')));
  if (body == bodies_.end()) throw AssetError(fileName_, "bodies/" + bodyName + " is missing");
  return node.setBody(body->second);
}

}  // namespace engine
