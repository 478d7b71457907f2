# The include rule of the game's target: a folder that may not see a level's insides fails on including one, also
# when the include is indented, spaced or angled, and passes on the headers it may see and on the enumerations it is allowed.
# Run with -DCHECK=<cmake/check_includes.cmake> -DWORK=<a scratch folder>.

file(MAKE_DIRECTORY ${WORK})
set(forbid "levels/scenario/|levels/steps/")
set(allow "levels/scenario/scenario_state.h")

function(expect_check name content outcome)
  file(WRITE ${WORK}/${name}.cpp "${content}")
  file(REMOVE ${WORK}/${name}.stamp)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFILES=${WORK}/${name}.cpp -DFORBID=${forbid} -DALLOW=${allow}
                          -DSTAMP=${WORK}/${name}.stamp -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(outcome STREQUAL "fails" AND (result EQUAL 0 OR EXISTS ${WORK}/${name}.stamp OR NOT err MATCHES "${name}.cpp"))
    message(SEND_ERROR "${name}: the check let a wrong include pass (${result}): ${err}")
  elseif(outcome STREQUAL "passes" AND (NOT result EQUAL 0 OR NOT EXISTS ${WORK}/${name}.stamp))
    message(SEND_ERROR "${name}: the check failed a right include (${result}): ${err}")
  endif()
endfunction()

expect_check(scenario "#include \"engine/scene/world.h\"\n#include \"levels/scenario/scenario_controller.h\"\n" fails)
expect_check(spaced "int a;\n  #  include \"levels/steps/parking_handler.h\" // a step\n" fails)
expect_check(allowed "#include \"levels/scenario/scenario_state.h\"\n#include \"levels/lifecycle/level.h\"\n" passes)
expect_check(angled "#include <levels/scenario/x.h>\n" fails)
expect_check(comment "// #include \"levels/scenario/y.h\" mentioned in a comment\n#include <vector>\n" passes)
