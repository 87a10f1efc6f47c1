// The framework texts packaged with the application ("GameCenterDb"): general texts, network
// error texts, the terms and the table of server error codes, read once into memory.
#pragma once

#include <map>
#include <string>

#include "engine/Node.h"
#include "engine/Singleton.h"
#include "gamecenter/util/GCSqliteStore.h"
#include "gamecenter/util/GCTextRecords.h"

class GCClientTextDb : public engine::Node, public GCSqliteStore, public engine::Singleton<GCClientTextDb> {
public:
    GCClientTextDb();
    ~GCClientTextDb() override;

    // "" when there is no such row.
    std::string getGameCenterText(int no) const;
    std::string getNetWorkText(int no) const;
    // Still owned by the database; null when missing.
    GCTermsData* getTermsData(int no) const;
    int getTemrsSize() const;
    // The lowest-numbered error row of that result code; null when none.
    GCNetWorkErrorCodeData* getNetWorkErrorData(int errorCode) const;

    void loadGCTextData();
    void loadNetWorkErrorTextData();
    void loadTermsData();
    void loadNetWorkErrorDataArray();
    void releaseGCTextData();
    void releaseNetWorkErrorTextData();
    void releaseTermsData();
    void releaseNetWorkErrorDataArray();

private:
    std::map<unsigned, GCTextData*> _gameCenterText;
    std::map<unsigned, GCTextData*> _netWorkErrorText;
    std::map<unsigned, GCTermsData*> _terms;
    std::map<unsigned, GCNetWorkErrorCodeData*> _netWorkErrorCode;
};
