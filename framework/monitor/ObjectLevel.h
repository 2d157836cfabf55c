#pragma once

/// A kind of object that is watched and has thresholds, with the names that it goes by.
struct TObjectLevel {
    int LevelType;
    const char* IdField;     ///< One id: in replies and in the server's tables.
    const char* NameField;   ///< The name that goes with it.
    const char* IdListField; ///< A list of ids in a request.
    const char* IdCaption;
    const char* NameCaption;
    const char* Noun; ///< What messages call such an object.

    bool operator==(const TObjectLevel& other) const { return LevelType == other.LevelType; }
};

// clang-format off
inline constexpr TObjectLevel AccountLevel{
    1, "l_workgroup_id",  "vc_workgroup_name",  "vc_workgroup_id",
    "资金帐号", "帐号名称", "资金帐号"};
inline constexpr TObjectLevel ProjectLevel{
    2, "l_project_id",    "vc_project_name",    "vc_project_id",
    "项目编号", "项目名称", "项目"};
inline constexpr TObjectLevel BranchLevel{
    3, "l_branch_id",     "vc_branch_name",     "vc_branch_id",
    "部门编号", "部门名称", "部门"};
inline constexpr TObjectLevel AssetGroupLevel{
    4, "l_assetgroup_id", "vc_assetgroup_name", "vc_assetgroup_id",
    "资产组编号", "资产组名称", "资产组"};
// clang-format on
