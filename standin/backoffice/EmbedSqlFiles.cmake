# Writes OUTPUT, the source that defines what SqlFiles.h declares, from BOOK and FUNCTIONS.
set(source "#include \"standin/backoffice/SqlFiles.h\"\n")

function(embed name files)
    string(APPEND source "\nstd::vector<TSqlFile> ${name}() {\n    return {\n")
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME file_name)
        file(READ ${file} text)
        string(APPEND source "{\"${file_name}\", R\"sql(${text})sql\"},\n")
    endforeach()
    set(source "${source}    };\n}\n" PARENT_SCOPE)
endfunction()

embed(BookFiles "${BOOK}")
embed(FunctionFiles "${FUNCTIONS}")
file(WRITE ${OUTPUT} "${source}")
