; PLACEHOLDER: the templates of bank 33's closing arenas, which their own
; changes add (type 0x3F at 3E:4633, 0x3D at 461F, 0x3E at 4629); level 15's
; set names them. The lead removes this file at the merge.
closing_bomber_template  equ $4633
closing_charger_template equ $461F
closing_dropper_template equ $4629
