; The dispatcher of the player's action states 0x80-0xEA: the state's low
; seven bits index the handler table behind the RST 28, and the handler runs
; with the stack as the far call 00:09FC left it, so its return ends the
; player's update. States above 0xEA would index past the table; none is set.

  org $4000
dispatch_action_state:
  ld a, (w_player_state)
  and $7F
  rst $28
  dw $40DF                       ; 0x80
  dw $4173                       ; 0x81
  dw $4195                       ; 0x82
  dw $41FE                       ; 0x83
  dw $4251                       ; 0x84
  dw $432E                       ; 0x85
  dw $4450                       ; 0x86
  dw $448B                       ; 0x87
  dw $450C                       ; 0x88
  dw $4531                       ; 0x89
  dw $4570                       ; 0x8A
  dw $45EE                       ; 0x8B
  dw state_without_handler       ; 0x8C
  dw state_without_handler       ; 0x8D
  dw state_without_handler       ; 0x8E
  dw state_without_handler       ; 0x8F
  dw $46BF                       ; 0x90
  dw $475B                       ; 0x91
  dw $47A8                       ; 0x92
  dw $4884                       ; 0x93
  dw $4897                       ; 0x94
  dw $497D                       ; 0x95
  dw state_without_handler       ; 0x96
  dw state_without_handler       ; 0x97
  dw $49A7                       ; 0x98
  dw state_without_handler       ; 0x99
  dw state_without_handler       ; 0x9A
  dw state_without_handler       ; 0x9B
  dw state_without_handler       ; 0x9C
  dw state_without_handler       ; 0x9D
  dw state_without_handler       ; 0x9E
  dw state_without_handler       ; 0x9F
  dw $4A79                       ; 0xA0
  dw $4BB7                       ; 0xA1
  dw $4CDE                       ; 0xA2
  dw $4D79                       ; 0xA3
  dw $4E19                       ; 0xA4
  dw state_without_handler       ; 0xA5
  dw state_without_handler       ; 0xA6
  dw state_without_handler       ; 0xA7
  dw $4E86                       ; 0xA8
  dw $4EB8                       ; 0xA9
  dw $4F09                       ; 0xAA
  dw $4F6A                       ; 0xAB
  dw $4FF6                       ; 0xAC
  dw $5090                       ; 0xAD
  dw $50D4                       ; 0xAE
  dw state_without_handler       ; 0xAF
  dw $5117                       ; 0xB0
  dw $5298                       ; 0xB1
  dw $52A8                       ; 0xB2
  dw $5317                       ; 0xB3
  dw $53B9                       ; 0xB4
  dw $544A                       ; 0xB5
  dw state_without_handler       ; 0xB6
  dw state_without_handler       ; 0xB7
  dw $5525                       ; 0xB8
  dw state_without_handler       ; 0xB9
  dw state_without_handler       ; 0xBA
  dw state_without_handler       ; 0xBB
  dw $5572                       ; 0xBC
  dw $55C7                       ; 0xBD
  dw $5681                       ; 0xBE
  dw $568E                       ; 0xBF
  dw $575F                       ; 0xC0
  dw $57F8                       ; 0xC1
  dw $58BA                       ; 0xC2
  dw $58C7                       ; 0xC3
  dw $5980                       ; 0xC4
  dw $59B1                       ; 0xC5
  dw $5A37                       ; 0xC6
  dw $5A77                       ; 0xC7
  dw state_without_handler       ; 0xC8
  dw state_without_handler       ; 0xC9
  dw state_without_handler       ; 0xCA
  dw state_without_handler       ; 0xCB
  dw $5AFA                       ; 0xCC
  dw $5BA5                       ; 0xCD
  dw $5C18                       ; 0xCE
  dw $5C52                       ; 0xCF
  dw state_without_handler       ; 0xD0
  dw state_without_handler       ; 0xD1
  dw state_without_handler       ; 0xD2
  dw state_without_handler       ; 0xD3
  dw $5D90                       ; 0xD4
  dw $5DCC                       ; 0xD5
  dw $5E90                       ; 0xD6
  dw $5F23                       ; 0xD7
  dw state_without_handler       ; 0xD8
  dw state_without_handler       ; 0xD9
  dw state_without_handler       ; 0xDA
  dw $5F89                       ; 0xDB
  dw $5F9D                       ; 0xDC
  dw $6068                       ; 0xDD
  dw $6178                       ; 0xDE
  dw $6195                       ; 0xDF
  dw state_without_handler       ; 0xE0
  dw state_without_handler       ; 0xE1
  dw state_without_handler       ; 0xE2
  dw $6256                       ; 0xE3
  dw $6290                       ; 0xE4
  dw $62EF                       ; 0xE5
  dw $6345                       ; 0xE6
  dw $63C3                       ; 0xE7
  dw $63DD                       ; 0xE8
  dw $6477                       ; 0xE9
  dw $64F0                       ; 0xEA

; The states that have no handler restart the game.
state_without_handler:
  jp soft_reset
