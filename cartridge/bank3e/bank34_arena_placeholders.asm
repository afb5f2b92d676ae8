; PLACEHOLDER: the template of bank 34's stager (type 0x44), which its own
; change adds; level 16's set names it. The lead removes this file at the
; merge.
stager_template         equ $4679
