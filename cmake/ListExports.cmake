# cmake -DHEADERS=folder -DOUTPUT=file -P ListExports.cmake
# Writes a line VREL_EXPORT(name) for each function that the public headers declare.

file(GLOB headers ${HEADERS}/*.h)
foreach(header IN LISTS headers)
    file(READ ${header} text)
    string(REGEX MATCHALL "\nVREL_API [^;(]*\\(" declarations "${text}")
    list(TRANSFORM declarations REPLACE ".*(vrel_[A-Za-z0-9_]+)\\($" "VREL_EXPORT(\\1)\n")
    string(APPEND lines ${declarations})
endforeach()
file(WRITE ${OUTPUT} "${lines}")
