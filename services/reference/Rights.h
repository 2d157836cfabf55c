/*
 * Names the ids for the two ways of checking rights: the negative ones go to the server in a
 * request, the positive ones are matched against l_menu_id in oprights.
 */
#pragma once

/// For TOperatorScope::CheckRight.
namespace Right {
inline constexpr int ProfitRatioThresholds = -6411;
inline constexpr int StockProfitThresholds = -6421;
inline constexpr int StockAssetThresholds = -6431;
inline constexpr int ContractAssetThresholds = -6441;
inline constexpr int StopLossSettings = -6836;
} // namespace Right

/// For TOperatorScope::HasMenuRight and GetSubMenuRights.
namespace MenuRight {
inline constexpr int ClearanceSale = 382;
inline constexpr int AccountRiskSettings = 4042;
inline constexpr int ProductNetValues = 678;
// Lies in the sub-menu range of 678, that is 6780 to 6789, so GetMenuRights(678, 0) includes it
// when granted.
inline constexpr int AccountNetValues = 6781;
inline constexpr int ProjectStopLoss = 6631;
inline constexpr int AllSystemMessages = 6691;
} // namespace MenuRight
