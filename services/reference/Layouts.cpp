// Where the host expects the fields of the reference objects and of their records.

#include "services/HostLayout.h"
#include "services/reference/Branches.h"
#include "services/reference/BusinFlags.h"
#include "services/reference/Departments.h"
#include "services/reference/EntrustDirections.h"
#include "services/reference/Exchanges.h"
#include "services/reference/StockCodes.h"
#include "services/reference/StockTypes.h"
#include "services/reference/SystemInfo.h"

// Some libraries give unique_ptr no standard layout; the offsets behind it are fixed all the same.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

ASSERT_HOST_OFFSET(TBranchDict, Loaded, 4);
ASSERT_HOST_OFFSET(TBranchDict, Records, 8);
ASSERT_HOST_OFFSET(TRBranch, vc_branch_name, 4);
ASSERT_HOST_OFFSET(TRBranch, vc_branch_caption, 21);
ASSERT_HOST_OFFSET(TRBranch, l_create_date, 60);
ASSERT_HOST_OFFSET(TRBranch, c_branch_status, 64);
ASSERT_HOST_SIZE(TRBranch, 68);

ASSERT_HOST_OFFSET(TBusinFlagDict, Records, 4);
ASSERT_HOST_OFFSET(TBusinFlagDict, Loaded, 8);
ASSERT_HOST_OFFSET(TRBusinFlag, c_busin_type, 4);
ASSERT_HOST_OFFSET(TRBusinFlag, vc_busin_caption, 6);
ASSERT_HOST_SIZE(TRBusinFlag, 60);

ASSERT_HOST_OFFSET(TSystemInfo, Loaded, 4);
ASSERT_HOST_OFFSET(TSystemInfo, vc_company_name, 8);
ASSERT_HOST_OFFSET(TSystemInfo, vc_company_caption, 12);
ASSERT_HOST_OFFSET(TSystemInfo, l_lastinit_date, 16);
ASSERT_HOST_OFFSET(TSystemInfo, l_init_date, 20);
ASSERT_HOST_OFFSET(TSystemInfo, vc_product_id, 24);
ASSERT_HOST_OFFSET(TSystemInfo, c_liquidate_match, 28);
ASSERT_HOST_OFFSET(TSystemInfo, c_square_match, 30);
ASSERT_HOST_OFFSET(TSystemInfo, c_liquidate_flag, 32);
ASSERT_HOST_OFFSET(TSystemInfo, BackupFlag1, 34);
ASSERT_HOST_OFFSET(TSystemInfo, BackupFlag3, 36);
ASSERT_HOST_OFFSET(TSystemInfo, BackupFlag4, 38);
ASSERT_HOST_OFFSET(TSystemInfo, BackupFlag2, 40);

ASSERT_HOST_OFFSET(TDepartmentDict, Records, 4);
ASSERT_HOST_OFFSET(TRDepartment, vc_department_no, 4);
ASSERT_HOST_OFFSET(TRDepartment, vc_department_name, 8);
ASSERT_HOST_OFFSET(TRDepartment, vc_department_caption, 12);
ASSERT_HOST_OFFSET(TRDepartment, c_department_kind, 16);
ASSERT_HOST_OFFSET(TRDepartment, vc_server_name, 20);
ASSERT_HOST_OFFSET(TRDepartment, l_trans_department_no, 24);
ASSERT_HOST_OFFSET(TRDepartment, vc_ip, 28);
ASSERT_HOST_OFFSET(TRDepartment, vc_address, 32);
ASSERT_HOST_OFFSET(TRDepartment, vc_property, 36);
ASSERT_HOST_SIZE(TRDepartment, 40);

ASSERT_HOST_OFFSET(TEntrustDirectionDict, Records, 4);
ASSERT_HOST_OFFSET(TEntrustDirectionDict, Loaded, 8);
ASSERT_HOST_OFFSET(TREntrustDirection, vc_direction_name, 2);
ASSERT_HOST_OFFSET(TREntrustDirection, c_stock_bs, 11);
ASSERT_HOST_OFFSET(TREntrustDirection, c_fund_bs, 13);
ASSERT_HOST_OFFSET(TREntrustDirection, c_report_bs, 15);
ASSERT_HOST_OFFSET(TREntrustDirection, vc_direction_caption, 17);
ASSERT_HOST_SIZE(TREntrustDirection, 54);

ASSERT_HOST_OFFSET(TExchangeDict, Records, 4);
ASSERT_HOST_OFFSET(TExchangeDict, Loaded, 8);
ASSERT_HOST_OFFSET(TRExchange, c_exchange_type, 1);
ASSERT_HOST_OFFSET(TRExchange, vc_exchange_name, 3);
ASSERT_HOST_OFFSET(TRExchange, vc_exchange_caption, 12);
ASSERT_HOST_OFFSET(TRExchange, vc_property, 49);
ASSERT_HOST_OFFSET(TRExchange, c_stop, 82);
ASSERT_HOST_OFFSET(TRExchange, c_square_times, 84);
ASSERT_HOST_OFFSET(TRExchange, c_stockholder_register, 86);
ASSERT_HOST_OFFSET(TRExchange, l_account_len, 88);
ASSERT_HOST_OFFSET(TRExchange, l_am_open_time, 92);
ASSERT_HOST_OFFSET(TRExchange, l_am_close_time, 96);
ASSERT_HOST_OFFSET(TRExchange, l_pm_open_time, 100);
ASSERT_HOST_OFFSET(TRExchange, l_pm_close_time, 104);
ASSERT_HOST_SIZE(TRExchange, 108);

ASSERT_HOST_OFFSET(TStockTypeDict, Records, 4);
ASSERT_HOST_OFFSET(TStockTypeDict, Loaded, 8);
ASSERT_HOST_OFFSET(TRStockType, c_exchange_type, 1);
ASSERT_HOST_OFFSET(TRStockType, c_stock_type, 3);
ASSERT_HOST_OFFSET(TRStockType, vc_stocktype_caption, 5);
ASSERT_HOST_OFFSET(TRStockType, c_fund_frozen_type, 14);
ASSERT_HOST_OFFSET(TRStockType, l_amount_per_hand, 16);
ASSERT_HOST_OFFSET(TRStockType, l_buy_unit, 20);
ASSERT_HOST_OFFSET(TRStockType, l_sale_unit, 24);
ASSERT_HOST_OFFSET(TRStockType, en_face_value, 32);
ASSERT_HOST_OFFSET(TRStockType, en_price_step, 40);
ASSERT_HOST_OFFSET(TRStockType, vc_entrust_permit, 48);
ASSERT_HOST_OFFSET(TRStockType, vc_operate_permit, 69);
ASSERT_HOST_OFFSET(TRStockType, c_fund_realback, 80);
ASSERT_HOST_OFFSET(TRStockType, c_stock_realback, 82);
ASSERT_HOST_OFFSET(TRStockType, c_report_unit_type, 84);
ASSERT_HOST_OFFSET(TRStockType, c_default_price, 86);
ASSERT_HOST_OFFSET(TRStockType, en_max_percent, 88);
ASSERT_HOST_SIZE(TRStockType, 96);

ASSERT_HOST_OFFSET(TStockCodeDict, Records, 4);
ASSERT_HOST_OFFSET(TRStockCode, vc_report_code, 256);
ASSERT_HOST_OFFSET(TRStockCode, c_exchange_type, 512);
ASSERT_HOST_OFFSET(TRStockCode, en_uplimited_price, 520);
ASSERT_HOST_OFFSET(TRStockCode, en_downlimited_price, 536);
ASSERT_HOST_OFFSET(TRStockCode, en_last_price, 552);
ASSERT_HOST_OFFSET(TRStockCode, vc_stock_name, 560);
ASSERT_HOST_OFFSET(TRStockCode, c_stock_type, 609);
ASSERT_HOST_OFFSET(TRStockCode, l_turnover_amount, 616);
ASSERT_HOST_OFFSET(TRStockCode, l_total_amount, 632);
ASSERT_HOST_OFFSET(TRStockCode, Reserved, 644);
ASSERT_HOST_OFFSET(TRStockCode, vc_frozen_code, 648);
ASSERT_HOST_SIZE(TRStockCode, 904);
