# Runs the checker on the fixture with --depfile and compares what it wrote: every folder it walked
# and every file it read, so the build runs the check again when one is edited, added or removed.
#   cmake -DLAYERCHECK=... -DTABLE=... -DFIXTURE=... -DOUT=... -P DepfileTest.cmake
execute_process(COMMAND ${LAYERCHECK} --depfile ${OUT}.d ${OUT}.stamp ${TABLE} ${FIXTURE} src tests
                OUTPUT_QUIET)
file(READ ${OUT}.d written)
file(REAL_PATH ${FIXTURE} f)
set(expected "${OUT}.stamp: \\
  ${f}/src \\
  ${f}/src/app \\
  ${f}/src/engine \\
  ${f}/src/engine/core \\
  ${f}/src/game \\
  ${f}/src/game/Board \\
  ${f}/src/game/Rules \\
  ${f}/tests \\
  ${f}/tests/game \\
  ${f}/tests/game/Rules \\
  ${f}/tests/support \\
  ${f}/src/app/Main.h \\
  ${f}/src/engine/core/Clock.h \\
  ${f}/src/engine/core/Ticks.cpp \\
  ${f}/src/engine/core/Ticks.h \\
  ${f}/src/game/Board/Cell.h \\
  ${f}/src/game/Rules/Judge.h \\
  ${f}/src/game/Score.h \\
  ${f}/tests/game/Rules/JudgeTest.cpp \\
  ${f}/tests/support/Fixture.h
")
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "the depfile reads\n${written}\nnot\n${expected}")
endif()
