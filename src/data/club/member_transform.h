#pragma once

#include <memory>
#include <optional>

#include "data/store/row.h"
#include "data/store/table_access.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace DB {

// Where a house character stands and what it is doing, keyed by its character id.
class CCeo_My_TeamMember_Transform : public DAORow<CCeo_My_TeamMember_Transform> {
  public:
    static constexpr const char* kTableName = "Ceo_My_TeamMember_Transform";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_My_TeamMember_Transform(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                                      \
    COLUMN(DbString, StateMachine)                                  \
    COLUMN(float, ReturnTime)                                       \
    COLUMN(DbString, ReturnActionType)                              \
    COLUMN(DbString, Position)                                      \
    COLUMN(DbString, Rotation)                                      \
    COLUMN(int, StaffSpeechType)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_My_TeamMember_Transform)

    // Position and Rotation as compact JSON of the transform's world placement.
    void SetPlacement(const engine::Transform& transform);
    void SetPosition(const engine::Vec3& position);
    void SetRotation(const engine::Quat& rotation);
    // The saved placement; none when the column is empty, or (with a warning) unreadable.
    std::optional<engine::Vec3> GetPosition() const;
    std::optional<engine::Quat> GetRotation() const;
    // Puts a character being set up where the row says: at `defaultPosition` while it has no
    // saved state or when the saved position does not read, else at the saved position; facing
    // the saved rotation when one reads.
    void RestorePlacement(engine::Transform& transform, const engine::Vec3& defaultPosition) const;
};
using CCeo_My_TeamMember_TransformPtr = std::shared_ptr<CCeo_My_TeamMember_Transform>;

class CCeo_My_TeamMember_TransformDAO : public TableAccess<CCeo_My_TeamMember_Transform> {};

}  // namespace DB
