; PLACEHOLDER for the lead: the group walker's stunned phase, whose code
; comes with a later part of the group. Until then this address holds no
; code; the walker's hit names it.
group_walker_stunned  equ $4F77
