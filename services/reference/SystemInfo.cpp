/*
 * Fills one record with the company, its dates and the backup flags, and answers date queries from
 * it. The getters load only while Loaded is false, so a failed first load is tried again at the
 * next query, and a successful one is reused.
 */
#include "services/reference/SystemInfo.h"

#include "services/reference/Loading.h"

namespace {

// Ties each backup type to its member by name, since the members are declared in the order 1, 3,
// 4, 2.
constexpr std::pair<std::string_view, TShortString<1> TSystemInfo::*> BackupFlags[] = {
    {"1", &TSystemInfo::BackupFlag1},
    {"2", &TSystemInfo::BackupFlag2},
    {"3", &TSystemInfo::BackupFlag3},
    {"4", &TSystemInfo::BackupFlag4},
};

void ReadCompanyAndDates(TSystemInfo& info) {
    const auto reply =
        ReadSql("select vc_company_name, vc_company_caption, l_lastinit_date, l_init_date,"
                " vc_product_id, c_liquidate_match, c_square_match, c_liquidate_flag"
                " from kvdatrun2..systeminfo");
    // Without a row this raises before Load sets Loaded, so after a failed first load the getters
    // give 0.
    if (reply.Empty())
        throw Exception("系统信息不存在");
    const TRow row = reply.Front();
    info.vc_company_name = row.Text("vc_company_name");
    info.vc_company_caption = row.Text("vc_company_caption");
    info.l_lastinit_date = row.Int("l_lastinit_date");
    info.l_init_date = row.Int("l_init_date");
    info.vc_product_id = row.Text("vc_product_id");
    info.c_liquidate_match = row.Text("c_liquidate_match");
    info.c_square_match = row.Text("c_square_match");
    info.c_liquidate_flag = row.Text("c_liquidate_flag");
}

void ReadBackupFlags(TSystemInfo& info) {
    for (const TRow& row : ReadSql("select c_backup_type, c_backup_flag from kvdatsql2..kvbackup"))
        for (const auto& [type, flag] : BackupFlags)
            if (TrimView(row.Text("c_backup_type")) == type)
                info.*flag = TrimView(row.Text("c_backup_flag"));
}

int LoadedDate(TSystemInfo& info, std::int32_t TSystemInfo::*date) {
    if (!info.Loaded)
        info.Load();
    return info.Loaded ? info.*date : 0;
}

} // namespace

void TSystemInfo::Load() {
    ReportFailure("", [&] {
        ReadCompanyAndDates(*this);
        // Set between the two reads, so the dates stay usable even if reading the backup flags
        // then fails.
        Loaded = true;
        ReadBackupFlags(*this);
    });
}

int TSystemInfo::GetInitDate() {
    return LoadedDate(*this, &TSystemInfo::l_init_date);
}

int TSystemInfo::GetLastInitDate() {
    return LoadedDate(*this, &TSystemInfo::l_lastinit_date);
}
