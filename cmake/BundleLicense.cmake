# Copies one of Debian's copyright records into the zip's licenses/ folder,
# pointing its references to Debian's licence folder (which Windows does not
# have) at the copies in licenses/. A name Debian links to another (GPL is
# GPL-3) points at the file it links to, so licenses/ holds each text once.
#   cmake -DSOURCE=record -DDESTINATION=licenses/name.txt -P BundleLicense.cmake
file(READ "${SOURCE}" record)
string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" references "${record}")
list(REMOVE_DUPLICATES references)
# Longest first, so that LGPL-2 does not take the front of LGPL-2.1.
set(by_length)
foreach(reference IN LISTS references)
  string(LENGTH "${reference}" length)
  math(EXPR length "1000 + ${length}")
  list(APPEND by_length "${length}|${reference}")
endforeach()
list(SORT by_length ORDER DESCENDING)
list(TRANSFORM by_length REPLACE "^[0-9]+\\|" "")
foreach(reference IN LISTS by_length)
  file(REAL_PATH "${reference}" target)
  get_filename_component(name "${target}" NAME)
  string(REPLACE "${reference}" "licenses/${name}.txt" record "${record}")
endforeach()
file(WRITE "${DESTINATION}" "${record}")
