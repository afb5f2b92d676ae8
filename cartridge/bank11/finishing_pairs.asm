; The finishing pairs that end most chains: the loads that fill 9000-97FF,
; one set of 128 tiles or a set into 9000-94FF and one into 9500-97FF, named
; by their sources (bank, address). The second load's return ends the chain.

finish_11_59a8:
  jp load_9000_11_59a8
finish_0c_48ec_0c_5680:
  call load_9000_0c_48ec
  jp load_9500_0c_5680
finish_03_541e_03_58c7:
  call load_9000_03_541e
  jp load_9500_03_58c7
finish_0c_53df_0c_4fb6:
  call load_9500_0c_53df
  jp load_9000_0c_4fb6
finish_03_4ccc_03_5155:
  call load_9000_03_4ccc
  jp load_9500_03_5155
finish_0c_48ec_0c_5909:
  call load_9000_0c_48ec
  jp load_9500_0c_5909
finish_0c_48ec_0c_4d35:
  call load_9000_0c_48ec
  jp load_9500_0c_4d35
finish_0c_5dcb_0c_627c:
  call load_9000_0c_5dcb
  jp load_9500_0c_627c
finish_0c_6baf_0c_7040:
  call load_9000_0c_6baf
  jp load_9500_0c_7040
finish_11_60ea:
  jp load_9000_11_60ea
finish_03_5b80_03_5fc1:
  call load_9000_03_5b80
  jp load_9500_03_5fc1
finish_3b_4000_03_66fc:
  call load_9000_3b_4000
  jp load_9500_03_66fc
finish_0c_48ec_03_7128:
  call load_9000_0c_48ec
  jp load_9500_03_7128
finish_0c_6515_0c_699e:
  call load_9000_0c_6515
  jp load_9500_0c_699e
