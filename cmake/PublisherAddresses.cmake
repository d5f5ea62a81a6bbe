# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The publisher's addresses, set once here and written into everything that names them: the
# AppStream data, the manual page, the Debian documents and package, and the "Donar" picture.
# A publisher sets them when configuring, e.g.
#   cmake -S . -B build -DCROMADIX_HOMEPAGE=https://cromadix.example.net/ ...
# The defaults are placeholders under the reserved example domains; each one still in place is
# named in a warning at configure time, so a build meant for players shows what is left to set.
set(CROMADIX_HOMEPAGE "https://cromadix.example.org/"
    CACHE STRING "The game's home page (http or https URL)")
set(CROMADIX_BUGTRACKER "https://cromadix.example.org/issues"
    CACHE STRING "Where players report problems (http or https URL)")
set(CROMADIX_VCS_BROWSER "https://cromadix.example.org/source"
    CACHE STRING "Where the sources can be browsed (http or https URL)")
set(CROMADIX_SCREENSHOTS_URL "https://cromadix.example.org/screenshots"
    CACHE STRING "Where src/core/resources/screenshots/ is published, for software centres")
set(CROMADIX_CONTACT "cromadix@example.org"
    CACHE STRING "The publisher's e-mail address, for the package's maintainer and the metainfo")
set(CROMADIX_DONATION_HOST "www.example.com"
    CACHE STRING "Host of the donation page that the \"Donar\" picture opens")
# The page on that host is part of the design.
set(CROMADIX_DONATION_URL "http://${CROMADIX_DONATION_HOST}/pay.html")

foreach(address IN ITEMS CROMADIX_HOMEPAGE CROMADIX_BUGTRACKER CROMADIX_VCS_BROWSER
                         CROMADIX_SCREENSHOTS_URL)
    if(NOT ${address} MATCHES "^https?://[^/ ]+")
        message(FATAL_ERROR "${address} is not an http or https URL: \"${${address}}\"")
    endif()
endforeach()
if(NOT CROMADIX_CONTACT MATCHES "^[^@ <>]+@[^@ <>]+$")
    message(FATAL_ERROR "CROMADIX_CONTACT is not an e-mail address: \"${CROMADIX_CONTACT}\"")
endif()
if(NOT CROMADIX_DONATION_HOST MATCHES "^[A-Za-z0-9.:-]+$")
    message(FATAL_ERROR "CROMADIX_DONATION_HOST is not a host name: \"${CROMADIX_DONATION_HOST}\"")
endif()

set(placeholders "")
foreach(address IN ITEMS CROMADIX_HOMEPAGE CROMADIX_BUGTRACKER CROMADIX_VCS_BROWSER
                         CROMADIX_SCREENSHOTS_URL CROMADIX_CONTACT CROMADIX_DONATION_HOST)
    if(${address} MATCHES "(^|[.@/])example\\.(org|com|net)([/:]|$)")
        list(APPEND placeholders "  ${address} = ${${address}}")
    endif()
endforeach()
if(placeholders)
    list(JOIN placeholders "\n" placeholders)
    message(WARNING "These publisher's addresses are still at their placeholders; set them with "
                    "-D<NAME>=... before publishing (README, Install):\n${placeholders}")
endif()
