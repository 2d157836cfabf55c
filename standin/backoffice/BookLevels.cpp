#include "standin/backoffice/BookLevels.h"

#include "standin/backoffice/SqlDatabase.h"

const TBookLevel& BookLevelNamed(std::string_view name) {
    for (const TBookLevel& level : BookLevels)
        if (level.Name == name)
            return level;
    throw EServerError(EServerError::BadSql, Concat("no such object level: ", name));
}
